import QtQuick
import Pevra.Controls

// An icon on a tinted disc.
Rectangle {
    id: disc

    property alias glyph: icon.glyph
    property int tone: Theme.Info
    property int size: 40
    // A disc on the call's dark stage takes the stage's colours instead of its tone's.
    property color fill: Theme.tint(tone)
    property color glyphColor: Theme.ink(tone)

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: fill

    Icon {
        id: icon

        anchors.centerIn: parent
        size: 2 * Math.round(disc.size / 4)
        color: disc.glyphColor
    }
}
