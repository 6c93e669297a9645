import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("ChimeSetupPulsePage_Question")
    explanation: Resources.Text("ChimeSetupPulsePage_Explanation")
    illustration: Spotlight {
        address: "/Assets/Setup/chime_dark.svg"
        size: pictureSize

        Picture {
            anchors.centerIn: parent
            address: "/Assets/Setup/chime_light.svg"
            size: parent.drawingSize
            opacity: vm.IsDefaultImage ? 0 : 1

            Behavior on opacity {
                NumberAnimation { duration: 700 }
            }
        }
    }

    SetupRecordFailure {
        visible: vm.NoConnection && !vm.IsLoading
        command: vm.Load
    }
    PrimaryButton {
        enabled: !vm.NoConnection
        text: Resources.Text("ChimeSetupPulsePage_Pulsing")
        busy: !vm.IsLoaded && !vm.NoConnection
        command: vm.Continue

        FocusControl {}
    }
    SecondaryButton {
        text: Resources.Text("ChimeSetupPulsePage_NotPulsing")
        command: vm.NotPulsing
    }
}
