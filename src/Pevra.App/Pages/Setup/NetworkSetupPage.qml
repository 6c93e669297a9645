import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("NetworkSetupPage_Question")
    explanation: Resources.Text("NetworkSetupPage_Explanation")

    Banner {
        visible: text !== ""
        tone: Theme.Warning
        text: vm.DeviceReport
    }

    RowGroup {
        visible: !vm.WirelessNetworks.IsEmpty

        Repeater {
            model: vm.WirelessNetworks

            ListRow {
                required property var modelData

                text: modelData.Name || Resources.Text("NetworkSetupPage_Hidden")
                subtitle: modelData.Strength
                command: vm.WirelessNetworkChanged
                commandParameter: modelData
                Accessible.description: [subtitle, modelData.IsOpen ? "" : Resources.Text("NetworkSetupPage_Secured")]
                                        .filter(text => text !== "").join(", ")
                leading: Picture {
                    address: modelData.ImagePath
                    size: 32
                }

                Icon {
                    visible: !modelData.IsOpen
                    size: 16
                    glyph: Icons.lock
                    color: Theme.textMuted
                }
            }
        }
    }
    EmptyState {
        visible: vm.WirelessNetworks.IsEmpty
        glyph: Icons.offline
        title: Resources.Text("NetworkSetupPage_Empty")
    }
}
