import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text(vm.User?.IsPending ? "UserProfilePage_Invitation" : "UserProfilePage_Title")

    FormColumn {
        anchors.fill: parent

        Card {
            IconDisc {
                Layout.alignment: Qt.AlignHCenter
                glyph: vm.User?.IsPending ? Icons.mail : Icons.user
                size: 72
            }
            Title {
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: vm.User?.Name ?? ""
            }
            BodyText {
                horizontalAlignment: Text.AlignHCenter
                text: vm.User?.Email ?? ""
            }
            Caption {
                horizontalAlignment: Text.AlignHCenter
                text: Resources.Text(vm.User?.IsPending ? "UserProfilePage_Pending" : "UserProfilePage_Access")
            }
        }
        DangerButton {
            text: Resources.Text(vm.User?.IsPending ? "UserProfilePage_Withdraw" : "UserProfilePage_Delete")
            busy: vm.IsProcessing
            command: vm.DeleteUser
        }
    }
}
