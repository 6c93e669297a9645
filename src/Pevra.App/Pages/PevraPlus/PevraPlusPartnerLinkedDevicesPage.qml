import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraPlusPartnerLinkedDevicesPage_Title")
    busy: vm.IsLoading

    FormColumn {
        anchors.fill: parent

        PartnerHeader {
            partner: vm.SelectedPartner
            text: Resources.Text(vm.LinkedDevices.IsEmpty && !vm.IsLoading ? "PevraPlusPartnerLinkedDevicesPage_Empty"
                                                                           : "PevraPlusPartnerSuccessPage_Next")
        }
        RowGroup {
            visible: !vm.LinkedDevices.IsEmpty

            Repeater {
                model: vm.LinkedDevices

                SwitchRow {
                    required property var modelData

                    picture: modelData.Icon
                    text: modelData.Description
                    lines: 1
                    checked: modelData.IsLinked
                    onToggled: modelData.IsLinked = checked
                }
            }
        }
        PrimaryButton {
            text: Resources.Text("HistoryView_Done")
            command: vm.PartnerSettings
        }
    }
}
