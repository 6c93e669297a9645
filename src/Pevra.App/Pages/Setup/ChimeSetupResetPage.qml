import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("ChimeSetupResetPage_Question")
    illustration: Spotlight {
        address: "/Assets/Setup/chime_reset.svg"
        size: pictureSize
    }

    Instructions {
        steps: [
            Resources.Text("ChimeSetupResetPage_Plugged"),
            Resources.Text("ChimeSetupResetPage_Press"),
            Resources.Text("ChimeSetupResetPage_Wait")
        ]
    }
    PrimaryButton {
        text: Resources.Text("PevraCodeString_Continue")
        command: vm.Continue

        FocusControl {}
    }
}
