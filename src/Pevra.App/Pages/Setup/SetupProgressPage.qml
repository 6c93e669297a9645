import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("SetupProgressPage_Question")
    explanation: Resources.Text("SetupProgressPage_Explanation")
    illustration: Spotlight {
        address: devicePicture
        size: pictureSize
    }

    Phases {
        phases: [Resources.Text("SetupProgressPage_Connecting"), Resources.Text("SetupProgressPage_Listing")]
        done: vm.IsNetworkListReceived ? 2 : vm.IsConnected ? 1 : 0
        failed: !vm.IsProcessing
    }
}
