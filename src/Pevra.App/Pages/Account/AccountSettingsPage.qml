import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Account_Settings")

    FormColumn {
        anchors.fill: parent

        FormField {
            label: Resources.Text("AccountSettingsPage_FirstName")
            text: vm.FirstName
            onTextEdited: vm.FirstName = text
        }
        FormField {
            label: Resources.Text("AccountSettingsPage_LastName")
            text: vm.LastName
            onTextEdited: vm.LastName = text
        }
        FormField {
            label: Resources.Text("PevraCodeString_Email")
            text: vm.EmailAddress
            onTextEdited: vm.EmailAddress = text
            inputMethodHints: Qt.ImhEmailCharactersOnly
            submitCommand: vm.Save
        }
        FeedbackText { text: vm.Feedback }
        FeedbackText {
            tone: Theme.Success
            text: vm.IsSaved ? Resources.Text("AccountSettingsPage_Saved") : ""
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Save")
            busy: vm.IsProcessing
            command: vm.Save
        }
        RowGroup {
            Layout.topMargin: Theme.spaceL

            ListRow {
                glyph: Icons.key
                text: Resources.Text("PasswordPage_Title")
                command: vm.ChangePassword
            }
        }
    }
}
