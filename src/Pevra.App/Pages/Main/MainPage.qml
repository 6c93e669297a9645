import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    hasTitleBar: false

    MenuShell {
        anchors.fill: parent
        visible: !vm.IsLoggedOut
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

    Loader {
        anchors.fill: parent
        active: vm.IsLoggedOut
        sourceComponent: EmptyState {
            glyph: Icons.user
            title: Resources.Text("MainPage_Logged_out")
            actionText: Resources.Text("WelcomePage_Login")
            primary: true
            command: page.vm.Login
        }
    }

    NoticeSheet {
        anchors.fill: parent
        visible: vm.ShowModal
        focus: visible
        dismissCommand: vm.DismissModal
    }
}
