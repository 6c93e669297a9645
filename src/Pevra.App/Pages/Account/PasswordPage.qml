import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PasswordPage_Title")

    FormColumn {
        anchors.fill: parent

        PasswordField {
            label: Resources.Text("PasswordPage_Old")
            text: vm.OldPassword
            onTextEdited: vm.OldPassword = text

            FocusControl {}
        }
        PasswordField {
            label: Resources.Text("PasswordPage_New")
            text: vm.NewPassword
            onTextEdited: vm.NewPassword = text
            hint: Resources.Text("PasswordPage_Hint")
        }
        PasswordField {
            label: Resources.Text("PasswordPage_Confirm")
            text: vm.ConfirmPassword
            onTextEdited: vm.ConfirmPassword = text
            submitCommand: vm.Update
        }
        FeedbackText { text: vm.Feedback }
        PrimaryButton {
            text: Resources.Text("PasswordPage_Update")
            busy: vm.IsProcessing
            command: vm.Update
        }
    }
}
