import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    question: Resources.Text("PhysicalInstallPage_Question")
    explanation: Resources.Text("PhysicalInstallPage_Explanation")

    VideoPlayer {
        controlsBeneath: true
        objectName: "MeInstallVideo"
        source: vm.InstallVideoUri
    }
    Banner {
        tone: Theme.Warning
        glyph: Icons.bolt
        text: Resources.Text("PhysicalInstallPage_Warning")
    }
    PrimaryButton {
        text: Resources.Text("PhysicalInstallPage_Continue")
        command: vm.Continue

        FocusControl {}
    }
}
