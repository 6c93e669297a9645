import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    busy: vm.IsProcessing

    // The address outlasts a detour to the password reset; the password does not.
    onSaveState: state => state.Set("Login", vm.Login)
    onLoadState: state => vm.Login = state.Get("Login")

    FormColumn {
        anchors.fill: parent
        centered: true

        FormHeader {
            picture: "/Assets/AppIcon.svg"
            title: Resources.Text("LoginPage_Title")
            text: Resources.Text("LoginPage_Subtitle")
        }
        FormField {
            label: Resources.Text("PevraCodeString_Email")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: vm.Login
            onTextEdited: vm.Login = text

            FocusControl {}
        }
        PasswordField {
            label: Resources.Text("PevraCodeString_Password")
            text: vm.Password
            onTextEdited: vm.Password = text
            submitCommand: vm.PerformLogin
            formFeedback: vm.Feedback
        }
        FeedbackText { text: vm.Feedback }
        PrimaryButton {
            text: Resources.Text("LoginPage_Login")
            busy: vm.IsProcessing
            command: vm.PerformLogin
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            LinkButton {
                Layout.alignment: Qt.AlignHCenter
                text: Resources.Text("LoginPage_ResetPassword")
                command: vm.ResetPassword
            }
            LinkButton {
                Layout.alignment: Qt.AlignHCenter
                text: Resources.Text("LoginPage_CreateAccount")
                command: vm.CreateAccount
            }
        }
    }
}
