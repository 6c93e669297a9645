import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    component DeviceTile: PictureTile {
        id: tile

        property alias address: drawing.address

        Picture {
            id: drawing

            size: tile.width < 180 ? 80 : 120
        }
    }

    question: Resources.Text("DeviceSetupStartPage_Question")
    explanation: Resources.Text("DeviceSetupStartPage_Explanation")

    TileGrid {
        DeviceTile {
            text: Resources.Text("DeviceSetupStartPage_Doorbell")
            subtitle: Resources.Text("DeviceSetupStartPage_DoorbellHint")
            address: "/Assets/Devices/icon_doorbell.png"
            command: vm.DoorbellSetup
        }
        DeviceTile {
            visible: vm.EnableHwb_v1
            text: Resources.Text("DeviceSetupStartPage_Wired")
            subtitle: Resources.Text("DeviceSetupStartPage_WiredHint")
            address: "/Assets/Devices/icon_doorbell_wired.png"
            command: vm.Hwbv1Setup
        }
        DeviceTile {
            visible: vm.EnableMountoCam
            text: Resources.Text("DeviceSetupStartPage_Camera")
            subtitle: Resources.Text("DeviceSetupStartPage_CameraHint")
            address: "/Assets/Devices/icon_mountocam.png"
            command: vm.MountoCamSetup
        }
        DeviceTile {
            text: Resources.Text("DeviceSetupStartPage_Chime")
            subtitle: Resources.Text("DeviceSetupStartPage_ChimeHint")
            address: "/Assets/Devices/icon_chime.png"
            command: vm.ChimeSetup
        }
    }
}
