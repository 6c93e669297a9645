import QtQuick
import QtQuick.Templates as T
import Pevra.Controls

// The ground of anything that can be pressed: it answers the pointer and shows the keyboard focus.
Rectangle {
    id: ground

    required property T.AbstractButton control
    property alias focusGap: ring.gap
    // Over a dark picture, the ring is drawn in a light colour.
    property color focusColor: Theme.accentStrong

    radius: Theme.radiusM
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: ground.radius
        visible: ground.control.enabled && (ground.control.down || ground.control.hovered)
        color: ground.control.down ? Theme.pressed : Theme.hover
    }

    FocusRing {
        id: ring

        visible: ground.control.visualFocus
        border.color: ground.focusColor
    }
}
