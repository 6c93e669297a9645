import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    FormColumn {
        anchors.fill: parent
        centered: true

        FormHeader {
            visible: vm.ShowPageTitle
            picture: "/Assets/AppIcon.svg"
            title: Resources.Text("CreateAccountPage_Title")
        }
        FormField {
            label: Resources.Text("AccountSettingsPage_FirstName")
            text: vm.FirstName
            onTextEdited: vm.FirstName = text

            FocusControl {}
        }
        FormField {
            label: Resources.Text("AccountSettingsPage_LastName")
            text: vm.LastName
            onTextEdited: vm.LastName = text
        }
        FormField {
            label: Resources.Text("PevraCodeString_Email")
            text: vm.Email
            onTextEdited: vm.Email = text
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }
        PasswordField {
            label: Resources.Text("PevraCodeString_Password")
            text: vm.Password
            onTextEdited: vm.Password = text
            hint: Resources.Text("PasswordPage_Hint")
            submitCommand: vm.PerformCreation
        }
        FeedbackText { text: vm.Feedback }
        PrimaryButton {
            text: Resources.Text("CreateAccountPage_Create")
            busy: vm.IsProcessing
            command: vm.PerformCreation
        }
        LinkButton {
            Layout.alignment: Qt.AlignHCenter
            text: Resources.Text("CreateAccountPage_Login")
            command: vm.Login
        }
    }
}
