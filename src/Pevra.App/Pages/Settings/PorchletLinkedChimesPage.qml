import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Linked_Chimes")

    FormColumn {
        anchors.fill: parent

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.spaceL

            Picture {
                size: 88
                address: vm.DeviceIcon
            }
            Icon {
                size: 24
                glyph: Icons.link
                color: Theme.accent
            }
            Picture {
                size: 88
                address: vm.ChimeIcon
            }
        }
        IntroText {
            horizontalAlignment: Text.AlignHCenter
            text: Resources.Text("PorchletLinkedChimesPage_Intro")
        }
        ChimeLinkList {
            links: vm.LinkedChimes
            loading: vm.IsProcessing
            forCamera: vm.IsMountoCam
            ownersOnly: true
            emptyText: Resources.Text("PorchletLinkedChimesPage_Empty")
        }
        PrimaryButton {
            visible: !vm.NoLinkedChimes
            text: Resources.Text("PevraCodeString_Save")
            busy: vm.IsSaving
            command: vm.Save
        }
        LinkButton {
            glyph: Icons.store
            text: Resources.Text("PorchletLinkedChimesPage_Store")
            command: vm.Store
        }
    }
}
