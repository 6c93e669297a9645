import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("SelectHwbPowerKitPage_Question")
    explanation: Resources.Text("SelectHwbPowerKitPage_Explanation")

    TileGrid {
        PictureTile {
            text: Resources.Text("SelectHwbPowerKitPage_Chime")
            subtitle: Resources.Text("SelectHwbPowerKitPage_ChimeHint")
            command: vm.Continue

            Picture {
                address: "/Assets/Setup/wiring_chime.svg"
                size: isNarrow ? 96 : 128
            }
        }
        PictureTile {
            text: Resources.Text("SelectHwbPowerKitPage_PowerKit")
            subtitle: Resources.Text("SelectHwbPowerKitPage_PowerKitHint")
            command: vm.NoChimeType

            Picture {
                address: "/Assets/Setup/wiring_power_kit.svg"
                size: isNarrow ? 96 : 128
            }
        }
    }
}
