import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraPlusPartnerSuccessPage_Settings")
    busy: vm.IsLoading

    FormColumn {
        anchors.fill: parent

        PartnerHeader {
            partner: vm.SelectedPartner
            text: Resources.Text("PevraPlusPartnerSettingsPage_Intro")
        }
        RowGroup {
            visible: vm.MultipleDevices || vm.SingleDevice !== null

            ListRow {
                visible: vm.MultipleDevices
                glyph: Icons.devices
                text: Resources.Text("PevraPlusPartnerLinkedDevicesPage_Title")
                command: vm.LinkedDevices
            }
            SwitchRow {
                visible: vm.SingleDevice !== null
                enabled: vm.SingleDevice?.IsOwner ?? false
                picture: vm.SingleDevice?.Icon ?? ""
                text: vm.SingleDevice?.Description ?? ""
                subtitle: Resources.Text(enabled ? "PevraPlusPartnerSettingsPage_Use" : "PevraPlusPartnerSettingsPage_Shared")
                lines: 1
                checked: vm.SingleDevice?.IsLinked ?? false
                onToggled: {
                    vm.SingleDevice.IsLinked = checked
                    vm.ToggleDeviceIntegration.Execute()
                }
            }
        }
        DangerButton {
            text: Resources.Text("PevraPlusPartnerSettingsPage_Remove")
            command: vm.RemovePartner
        }
    }
}
