import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("SetupAddUserPage_Question")
    explanation: Resources.Text("SetupAddUserPage_Explanation")
    illustration: IconDisc {
        glyph: Icons.users
        size: 64
    }

    LoadingState { visible: vm.ScreenLoading }
    ColumnLayout {
        visible: vm.CanAddSharedUsers
        spacing: Theme.spaceM

        Repeater {
            model: vm.PendingUsers

            FormField {
                required property int index
                required property var modelData

                label: Resources.Text("PevraCodeString_Email") + (index > 0 ? " " + (index + 1) : "")
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: modelData.InvitedEmail
                onTextEdited: modelData.InvitedEmail = text
                submitCommand: vm.AddUser

                FocusControl { when: vm.CanAddSharedUsers }
            }
        }
        FeedbackText { text: vm.EmailIsValid ? "" : Resources.Text("SetupAddUserPage_Invalid") }
        LinkButton {
            glyph: Icons.plus
            text: Resources.Text("SetupAddUserPage_AddAnother")
            command: vm.AddAnother
        }
        PrimaryButton {
            text: vm.PendingUsers.Count > 1 || vm.PendingUsers.At(0)?.InvitedEmail ? Resources.Text("SetupAddUserPage_Invite")
                                                                                   : Resources.Text("SetupAddUserPage_Skip")
            busy: vm.IsInviting
            command: vm.AddUser
        }
    }
}
