import QtQuick
import Pevra.App

// Back and forward by keyboard and by the mouse's extra buttons. A modal dialog holds both off.
MouseArea {
    id: input

    // That of the page which fills the window.
    required property QtObject navigationHelper

    acceptedButtons: Qt.BackButton | Qt.ForwardButton
    enabled: !DeviceHardware.IsPhone
    onPressed: mouse => {
        if (mouse.buttons === Qt.BackButton)
            navigationHelper?.GoBackCommand.Execute()
        else if (mouse.buttons === Qt.ForwardButton)
            navigationHelper?.GoForwardCommand.Execute()
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: input.enabled
        onActivated: input.navigationHelper?.GoBackCommand.Execute()
    }
    Shortcut {
        sequences: ["Alt+Right", "Forward"]
        enabled: input.enabled
        onActivated: input.navigationHelper?.GoForwardCommand.Execute()
    }
    Shortcut {
        sequence: "Back"
        enabled: DeviceHardware.IsPhone
        onActivated: Navigator.Back.Execute()
    }
}
