import QtQuick
import Pevra.Controls

// Shows where the keyboard is. Declare it inside the rounded rectangle that it surrounds.
Rectangle {
    property int gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    radius: parent.radius + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.accentStrong
}
