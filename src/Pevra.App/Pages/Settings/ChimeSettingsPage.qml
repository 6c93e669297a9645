import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("ChimeSettingsPage_Title")

    FormColumn {
        anchors.fill: parent

        Card {
            spacing: Theme.spaceL

            Picture {
                Layout.alignment: Qt.AlignHCenter
                size: 96
                address: "/Assets/Devices/icon_chime.png"
            }
            FormField {
                label: Resources.Text("DeviceSettingsPage_Name")
                hint: Resources.Text("ChimeSettingsPage_Saves_itself")
                text: vm.DeviceName
                onTextEdited: vm.DeviceName = text
            }
            VolumeSlider {
                value: vm.Volume
                onMoved: vm.Volume = value
            }
            SecondaryButton {
                glyph: Icons.music
                text: Resources.Text("ChimeSettingsPage_Test")
                command: vm.TestSound
            }
        }
        RowGroup {
            AddressRow {
                address: vm.Address
                command: vm.ChangeLocation
            }
        }
        SectionHeader { text: Resources.Text("ChimeLinkedPorchletsPage_Title") }
        ChimeLinkList {
            links: vm.LinkedPorchlets
            loading: vm.IsProcessing
            emptyText: Resources.Text("ChimeLinkedPorchletsPage_Empty")
        }
        DangerButton {
            glyph: Icons.trash
            text: Resources.Text("ChimeSettingsPage_Remove")
            command: vm.Remove
        }
    }
}
