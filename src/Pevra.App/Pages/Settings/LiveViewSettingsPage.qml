import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    component Level: ChoiceCard {
        text: Resources.Text("LiveViewSettingsPage_" + commandParameter)
        subtitle: Resources.Text("LiveViewSettingsPage_" + commandParameter + "_hint")
    }

    title: Resources.Text("LiveViewSettingsPage_Title")

    FormColumn {
        anchors.fill: parent

        RowGroup {
            SwitchRow {
                glyph: Icons.liveView
                text: Resources.Text("LiveViewSettingsPage_Enabled")
                subtitle: Resources.Text("LiveViewSettingsPage_Enabled_hint")
                checked: vm.LiveViewEnabled
                onToggled: vm.LiveViewEnabled = checked
            }
        }
        ColumnLayout {
            enabled: vm.LiveViewEnabled
            spacing: Theme.spaceS

            SectionHeader { text: Resources.Text("LiveViewSettingsPage_Power") }
            Level {
                checked: vm.IsLow
                command: vm.PowerSettingChanged
                commandParameter: "low"
            }
            Level {
                checked: vm.IsMedium
                command: vm.PowerSettingChanged
                commandParameter: "middle"
            }
            Level {
                checked: vm.IsHigh
                command: vm.PowerSettingChanged
                commandParameter: "high"
            }
            Level {
                checked: vm.IsHighest
                command: vm.PowerSettingChanged
                commandParameter: "highest"
            }
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Save")
            busy: vm.IsSaving
            command: vm.Save
        }
        LinkButton {
            glyph: Icons.sun
            text: Resources.Text("LiveViewSettingsPage_Solar")
            command: vm.SolarInfo
        }
    }

    ModalDialog {
        visible: vm.ShowSolarInfo
        title: Resources.Text("LiveViewSettingsPage_Solar_title")
        text: Resources.Text("LiveViewSettingsPage_Solar_text")
        onDismissed: vm.CloseSolarInfo.Execute()
        buttons: [
            SecondaryButton {
                text: Resources.Text("PevraCodeString_Close")
                command: vm.CloseSolarInfo
            },
            PrimaryButton {
                glyph: Icons.external
                text: Resources.Text("LiveViewSettingsPage_Solar_buy")
                command: vm.BuySolar
            }
        ]
    }
}
