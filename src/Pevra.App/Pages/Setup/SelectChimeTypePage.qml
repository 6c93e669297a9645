import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("SelectChimeTypePage_Question")

    TileGrid {
        PictureTile {
            text: Resources.Text("SelectChimeTypePage_Mechanical")
            subtitle: Resources.Text("SelectChimeTypePage_MechanicalHint")
            command: vm.MechanicalType

            Picture {
                address: "/Assets/Setup/chime_mechanical.svg"
                size: isNarrow ? 96 : 128
            }
        }
        PictureTile {
            text: Resources.Text("SelectChimeTypePage_Digital")
            subtitle: Resources.Text("SelectChimeTypePage_DigitalHint")
            command: vm.DigitalType

            Picture {
                address: "/Assets/Setup/chime_digital.svg"
                size: isNarrow ? 96 : 128
            }
        }
    }
    SecondaryButton {
        text: Resources.Text("SelectChimeTypePage_None")
        command: vm.NoChimeType
    }
    LinkButton {
        Layout.alignment: Qt.AlignHCenter
        visible: !vm.PlayVideo
        glyph: Icons.play
        text: Resources.Text("SelectChimeTypePage_Video")
        command: vm.LaunchTypeVideo
    }
    VideoPlayer {
        controlsBeneath: true
        objectName: "MeInstallVideo"
        visible: vm.PlayVideo
        source: vm.ChimeTypeVideoUri
    }
}
