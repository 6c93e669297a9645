import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

SetupPage {
    readonly property int ringSize: isNarrow ? 72 : 104

    question: Resources.Text("RetrySetupPage_Question")
    explanation: isNarrow ? "" : Resources.Text("RetrySetupPage_Explanation")

    TileGrid {
        PictureTile {
            text: Resources.Text("RetrySetupPage_Top")
            selected: vm.IsWifiPwBad
            command: vm.TopFlashingWhite

            LightRing {
                pattern: LightRing.TopFlashing
                hardWired: vm.IsHwbv1Setup
                size: ringSize
            }
        }
        PictureTile {
            text: Resources.Text("RetrySetupPage_Right")
            selected: vm.IsInternetConnection
            command: vm.RightFlashingWhite

            LightRing {
                pattern: LightRing.RightFlashing
                hardWired: vm.IsHwbv1Setup
                size: ringSize
            }
        }
        PictureTile {
            text: Resources.Text("RetrySetupPage_Left")
            selected: vm.IsDoorbellWifiConnection
            command: vm.LeftFlashingWhite

            LightRing {
                pattern: LightRing.LeftFlashing
                hardWired: vm.IsHwbv1Setup
                size: ringSize
            }
        }
        PictureTile {
            text: Resources.Text("RetrySetupPage_Spinning")
            command: vm.SpinningWhite

            LightRing {
                pattern: LightRing.Spinning
                hardWired: vm.IsHwbv1Setup
                size: ringSize
            }
        }
    }
    Banner {
        visible: vm.SelectionMade
        tone: Theme.Warning
        text: vm.SelectedError
    }
    PrimaryButton {
        text: Resources.Text("RetrySetupPage_Continue")
        command: vm.Continue
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.spaceL

        LinkButton {
            glyph: Icons.external
            text: Resources.Text("RetrySetupPage_Help")
            command: vm.Troubleshooting
        }
        LinkButton {
            text: Resources.Text("RetrySetupPage_Cancel")
            command: vm.Cancel
        }
    }
}
