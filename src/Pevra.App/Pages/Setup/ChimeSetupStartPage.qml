import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("ChimeSetupStartPage_Question")
    explanation: Resources.Text("ChimeSetupStartPage_Explanation")
    illustration: Spotlight {
        address: devicePicture
        size: pictureSize
    }

    PrimaryButton {
        text: Resources.Text("PevraCodeString_Continue")
        command: vm.Continue

        FocusControl {}
    }
    LinkButton {
        Layout.alignment: Qt.AlignHCenter
        text: Resources.Text("ChimeSetupStartPage_Again")
        command: vm.MultipleSetup
    }
}
