import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("ApplyNetworkSettingsPage_Question")
    explanation: Resources.Text("ApplyNetworkSettingsPage_Explanation")
    illustration: LightRing {
        size: pictureSize
        hardWired: vm.IsHwbv1Setup
        running: vm.IsProcessing
    }

    Phases {
        phases: [
            Resources.Text("ApplyNetworkSettingsPage_Applying"),
            Resources.Text("ApplyNetworkSettingsPage_Completing"),
            Resources.Text("ApplyNetworkSettingsPage_Validating")
        ]
        done: vm.PhasesDone
        failed: !vm.IsProcessing
    }
}
