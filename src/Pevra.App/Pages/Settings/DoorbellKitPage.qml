import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    title: Resources.Text("DoorbellKitPage_Title")

    FormColumn {
        anchors.fill: parent

        IntroText {
            text: Resources.Text("DoorbellKitPage_Intro")
        }
        ColumnLayout {
            spacing: Theme.spaceS

            Repeater {
                model: vm.ChimeTypes

                ChoiceCard {
                    required property var modelData

                    text: modelData.Name
                    checked: page.vm.SelectedChimeType === modelData.Id
                    onToggled: page.vm.SelectedChimeType = modelData.Id
                }
            }
        }
        RowGroup {
            visible: !vm.IsNone

            SwitchRow {
                glyph: Icons.music
                text: Resources.Text("DoorbellKitPage_Enable")
                checked: vm.EnableChime
                onToggled: vm.EnableChime = checked
            }
        }
        ComboField {
            visible: vm.IsDigital
            enabled: vm.EnableChime
            label: Resources.Text("DoorbellKitPage_Duration")
            model: vm.Durations
            textRole: "Name"
            valueRole: "Id"
            value: vm.SelectedDuration
            onActivated: vm.SelectedDuration = currentValue
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Save")
            busy: vm.IsSaving
            command: vm.Save
        }
    }
}
