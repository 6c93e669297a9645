import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("SetupCompletePage_Question")
    explanation: Resources.Text("SetupCompletePage_Explanation").replace("{0}", () => vm.DeviceName)
    illustration: Spotlight {
        address: devicePicture
        size: pictureSize

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Math.round(parent.size * 0.3)
            height: width
            radius: width / 2
            color: Theme.success
            border.width: 4
            border.color: Theme.background

            Icon {
                anchors.centerIn: parent
                size: Math.round(parent.width / 2)
                glyph: Icons.check
                color: Theme.textOnAccent
            }
        }
    }

    Banner {
        visible: vm.IsUpdatingFirmware
        glyph: Icons.refresh
        title: Resources.Text("SetupCompletePage_Updating")
        text: Resources.Text("SetupCompletePage_UpdatingHint")
    }
    PrimaryButton {
        text: Resources.Text("SetupCompletePage_Done")
        command: vm.Done

        FocusControl {}
    }
}
