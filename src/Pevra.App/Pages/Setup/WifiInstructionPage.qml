import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("WifiInstructionPage_Question")
    explanation: isNarrow ? "" : Resources.Text("WifiInstructionPage_Explanation")
    illustration: Spotlight {
        address: "/Assets/Setup/join_wifi.svg"
        size: pictureSize
    }

    Instructions {
        steps: [
            Resources.Text("WifiInstructionPage_Open"),
            vm.IsChimeSetup ? Resources.Text("WifiInstructionPage_JoinChime")
                            : Resources.Text("WifiInstructionPage_Join"),
            Resources.Text("WifiInstructionPage_Return")
        ]
    }
    Banner {
        visible: vm.CurrentNetwork !== ""
        tone: vm.IsConnectedToDevice ? Theme.Success : Theme.Neutral
        glyph: Icons.wifi
        title: vm.CurrentNetwork
        text: Resources.Text("WifiInstructionPage_Current")
    }
    FeedbackText { text: vm.CannotOpenSettings ? Resources.Text("WifiInstructionPage_CannotOpen") : "" }
    PrimaryButton {
        text: vm.IsConnectedToDevice ? Resources.Text("PevraCodeString_Continue") : Resources.Text("WifiInstructionPage_Next")
        command: vm.Next

        FocusControl {}
    }
    SecondaryButton {
        visible: vm.IsNetworkUnknown
        text: Resources.Text("WifiInstructionPage_Joined")
        command: vm.ConfirmJoined
    }
}
