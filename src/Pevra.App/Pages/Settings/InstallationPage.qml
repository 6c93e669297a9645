import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Installation_Videos")

    FormColumn {
        anchors.fill: parent
        maximumWidth: Theme.contentWidth

        VideoPlayer {
            controlsBeneath: true
            source: vm.InstallVideoUri
            autoPlay: vm.Autoplay
        }
        ColumnLayout {
            visible: vm.IsDoorbell
            spacing: Theme.spaceS

            SectionHeader { text: Resources.Text("InstallationPage_Question") }
            ChoiceCard {
                glyph: Icons.plug
                text: Resources.Text("InstallationPage_Wired")
                subtitle: Resources.Text("InstallationPage_Wired_hint")
                checked: vm.IsWiredDoorbell
                command: vm.WiredDoorbell
            }
            ChoiceCard {
                glyph: Icons.batteryFull
                text: Resources.Text("InstallationPage_Wireless")
                subtitle: Resources.Text("InstallationPage_Wireless_hint")
                checked: vm.IsWirelessDoorbell
                command: vm.WirelessDoorbell
            }
        }
    }
}
