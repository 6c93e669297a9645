import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("SetupStepOnePage_Question")
    explanation: vm.IsHwbv1Setup ? Resources.Text("SetupStepOnePage_Wired")
                                 : Resources.Text("SetupStepOnePage_Battery")
    illustration: VideoPlayer {
        source: vm.PressButtonUri
        ambient: true
        color: Theme.accentSoft

        Picture {
            anchors.centerIn: parent
            visible: !parent.hasPicture
            address: devicePicture
            size: Math.round(parent.height * 0.8)
        }
    }

    SetupRecordFailure {
        visible: vm.IsConnectionFailed
        command: vm.Load
    }
    PrimaryButton {
        text: Resources.Text("SetupStepOnePage_Continue")
        busy: vm.IsLoading
        command: vm.Continue

        FocusControl {}
    }
}
