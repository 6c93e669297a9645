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

            RowLayout {
                id: row

                required property int index
                required property var modelData

                spacing: Theme.spaceS

                FormField {
                    id: address

                    label: Resources.Text("PevraCodeString_Email") + (row.index > 0 ? " " + (row.index + 1) : "")
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    text: row.modelData.InvitedEmail
                    feedback: row.modelData.IsInvalid ? Resources.Text("SetupAddUserPage_Invalid") : ""
                    onTextEdited: row.modelData.InvitedEmail = text
                    submitCommand: vm.AddUser

                    FocusControl { when: vm.CanAddSharedUsers }
                }
                IconButton {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: address.topInset
                    visible: vm.PendingUsers.Count > 1
                    size: Theme.controlHeight
                    glyph: Icons.close
                    text: Resources.Text("SetupAddUserPage_Remove", address.label)
                    command: vm.RemoveRow
                    commandParameter: row.index
                }
            }
        }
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
