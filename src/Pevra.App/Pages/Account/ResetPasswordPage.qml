import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    FormColumn {
        anchors.fill: parent
        centered: true

        FormHeader {
            picture: "/Assets/AppIcon.svg"
            title: Resources.Text("ResetPasswordPage_Title")
            text: Resources.Text("ResetPasswordPage_Intro")
        }
        FormField {
            label: Resources.Text("PevraCodeString_Email")
            text: vm.Email
            onTextEdited: vm.Email = text
            inputMethodHints: Qt.ImhEmailCharactersOnly
            submitCommand: vm.ResetPassword

            FocusControl {}
        }
        FeedbackText { text: vm.Feedback }
        PrimaryButton {
            text: Resources.Text("ResetPasswordPage_Send")
            busy: vm.IsProcessing
            command: vm.ResetPassword
        }
        LinkButton {
            Layout.alignment: Qt.AlignHCenter
            text: Resources.Text("PevraCodeString_Cancel")
            command: vm.Cancel
        }
    }
}
