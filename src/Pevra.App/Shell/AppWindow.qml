import QtQuick
import QtQuick.Controls.Universal
import Pevra.App
import Pevra.Controls

ApplicationWindow {
    width: 1180
    height: 760
    minimumWidth: LiveDimensions.MinWidth
    minimumHeight: LiveDimensions.MinHeight
    title: ApplicationView.Title || "Pevra"
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Universal.accent: Theme.accent

    PageFrame {
        id: rootFrame
        anchors.fill: parent
        focus: true
    }

    NavigationInput {
        anchors.fill: parent
        navigationHelper: rootFrame.CurrentPage?.navigationHelper ?? null
    }

    Loader {
        active: WebAuthenticationBroker.IsOpen
        source: "AuthenticationSheet.qml"
    }

    Loader {
        active: DialogQueue.IsOpen
        source: "MessageDialogView.qml"
    }
}
