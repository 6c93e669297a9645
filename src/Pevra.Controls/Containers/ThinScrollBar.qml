import QtQuick
import QtQuick.Templates as T
import Pevra.Controls

// A scroll bar that shows whenever there is something to scroll to.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: 3
    minimumSize: 0.08
    hoverEnabled: true
    visible: size > 0 && size < 1

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: bar.pressed || bar.hovered ? Theme.textDisabled : Theme.borderStrong
    }
}
