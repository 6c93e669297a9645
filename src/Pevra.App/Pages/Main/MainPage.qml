import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    hasTitleBar: false

    MenuShell {
        anchors.fill: parent
        enabled: !vm.ShowModal
        focus: !vm.ShowModal
        vm: page.vm
        menuHidden: page.vm.IsMenuHidden
        onNavigated: page.vm.FrameLoaded.Execute()

        header: RowLayout {
            spacing: Theme.spaceM

            IconDisc {
                size: 44
                glyph: Icons.user
            }
            ColumnLayout {
                spacing: 2

                LineText {
                    visible: text !== ""
                    text: page.vm.Name
                    font.weight: Font.DemiBold
                }
                LineText {
                    text: page.vm.Email
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
        footer: RowLayout {
            Caption { text: page.vm.AppVersion }
            Badge {
                visible: !page.vm.HasInternetConnection
                tone: Theme.Warning
                text: Resources.Text("MainPage_Offline")
            }
        }
    }

    NoticeSheet {
        anchors.fill: parent
        visible: vm.ShowModal
        focus: visible
        dismissCommand: vm.DismissModal
    }
}
