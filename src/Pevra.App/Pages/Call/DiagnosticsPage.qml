import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("DiagnosticsPage_Title")
    reportsPageView: false

    FormColumn {
        anchors.fill: parent

        SectionHeader { text: Resources.Text("DiagnosticsPage_Cloud") }
        ChoiceCard {
            text: Resources.Text("DiagnosticsPage_Production")
            checked: vm.IsProduction
            onCheckedChanged: vm.IsProduction = checked
        }
        ChoiceCard {
            text: Resources.Text("DiagnosticsPage_Staging")
            checked: vm.IsStaging
            onCheckedChanged: vm.IsStaging = checked
        }
        ChoiceCard {
            text: Resources.Text("DiagnosticsPage_Development")
            checked: vm.IsDevelopment
            onCheckedChanged: vm.IsDevelopment = checked
        }
        RowGroup {
            SwitchRow {
                text: Resources.Text("DiagnosticsPage_Masquerade")
                subtitle: Resources.Text("DiagnosticsPage_MasqueradeHint")
                checked: vm.MasqueradeAsIos
                onToggled: vm.MasqueradeAsIos = checked
            }
        }

        SectionHeader { text: Resources.Text("DiagnosticsPage_Calls") }
        FormField {
            label: Resources.Text("DiagnosticsPage_SipServer")
            hint: Resources.Text("DiagnosticsPage_SipServerHint")
            text: vm.CustomSipServer
            onTextEdited: vm.CustomSipServer = text
        }
        RowGroup {
            SwitchRow {
                text: Resources.Text("DiagnosticsPage_Logs")
                checked: vm.CaptureLinphoneLogs
                onToggled: vm.CaptureLinphoneLogs = checked
            }
            SwitchRow {
                text: Resources.Text("DiagnosticsPage_NoEchoCancellation")
                checked: vm.DisableEchoCancellation
                onToggled: vm.DisableEchoCancellation = checked
            }
        }

        PrimaryButton {
            text: Resources.Text("DiagnosticsPage_Save")
            command: vm.Save
        }
        DangerButton {
            text: Resources.Text("DiagnosticsPage_Reset")
            command: vm.Reset
        }
    }
}
