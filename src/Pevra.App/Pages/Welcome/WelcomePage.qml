import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    readonly property bool isWide: width >= AdaptiveBreakpoints.Medium

    hasTitleBar: false
    color: Theme.surface

    VideoPlayer {
        id: splash
        width: page.isWide ? page.width - 420 : page.width
        height: page.isWide ? page.height : Math.max(0, page.height - 360)
        source: vm.SplashVideo
        ambient: true
        cropped: true
    }

    FormColumn {
        anchors.fill: parent
        anchors.leftMargin: page.isWide ? splash.width : 0
        anchors.topMargin: page.isWide ? 0 : splash.height
        maximumWidth: 340
        centered: true
        spacing: Theme.spaceM

        Picture {
            visible: page.isWide
            address: "/Assets/AppIcon.svg"
            size: 64
        }
        Heading { text: Resources.Text("WelcomePage_Title") }
        IntroText {
            Layout.bottomMargin: Theme.spaceS
            text: Resources.Text("WelcomePage_Subtitle")
        }
        PrimaryButton {
            text: Resources.Text("WelcomePage_Login")
            command: vm.Login
        }
        SecondaryButton {
            text: Resources.Text("WelcomePage_Setup")
            command: vm.Setup
        }
        LinkButton {
            Layout.alignment: Qt.AlignHCenter
            text: Resources.Text("WelcomePage_Store")
            command: vm.Store
        }
    }
}
