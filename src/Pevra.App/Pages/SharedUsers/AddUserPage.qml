import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("AddUserPage_Title")

    FormColumn {
        anchors.fill: parent

        IntroText {
            text: Resources.Text("AddUserPage_Intro")
        }
        FormField {
            label: Resources.Text("PevraCodeString_Email")
            text: vm.Email
            onTextEdited: vm.Email = text
            inputMethodHints: Qt.ImhEmailCharactersOnly
            feedback: vm.EmailIsValid ? "" : Resources.Text("AddUserPage_Invalid")
            submitCommand: vm.AddUser

            FocusControl {}
        }
        PrimaryButton {
            text: Resources.Text("AddUserPage_Send")
            busy: vm.IsAdding
            command: vm.AddUser
        }
    }
}
