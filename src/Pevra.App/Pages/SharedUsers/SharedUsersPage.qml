import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    readonly property bool isEmpty: vm.AuthorizedUsers.IsEmpty && vm.PendingUsers.IsEmpty

    component People: ColumnLayout {
        id: people

        property alias title: header.text
        required property QtObject users
        required property QtObject command

        visible: !users.IsEmpty
        spacing: Theme.spaceS

        SectionHeader { id: header }
        RowGroup {
            Repeater {
                model: people.users

                ListRow {
                    required property var modelData

                    glyph: modelData.IsPending ? Icons.mail : Icons.user
                    text: modelData.Name || modelData.Email
                    subtitle: modelData.Name ? modelData.Email : ""
                    trailingText: modelData.IsOwner ? Resources.Text("SharedUsersPage_Owner") : ""
                    command: people.command
                    commandParameter: modelData
                }
            }
        }
    }

    title: Resources.Text("PevraMenu_Shared_Users")
    busy: vm.IsLoading

    FormColumn {
        anchors.fill: parent
        visible: !page.isEmpty

        People {
            title: Resources.Text("SharedUsersPage_Authorized")
            users: vm.AuthorizedUsers
            command: vm.AuthorizedUserSelected
        }
        People {
            title: Resources.Text("SharedUsersPage_Pending")
            users: vm.PendingUsers
            command: vm.PendingUserSelected
        }
        PrimaryButton {
            glyph: Icons.userAdd
            text: Resources.Text("AddUserPage_Title")
            command: vm.AddUser
        }
    }
    EmptyState {
        anchors.fill: parent
        visible: page.isEmpty && vm.IsLoaded
        glyph: Icons.users
        title: Resources.Text("SharedUsersPage_Empty")
        text: Resources.Text("AddUserPage_Intro")
        actionText: Resources.Text("AddUserPage_Title")
        actionGlyph: Icons.userAdd
        primary: true
        command: vm.AddUser
    }
    ErrorState {
        anchors.fill: parent
        visible: page.isEmpty && !vm.IsLoaded && !vm.IsLoading
        title: Resources.Text("SharedUsersPage_Failed")
        actionText: Resources.Text("PevraCodeString_Try_again")
        command: vm.Refresh
    }
}
