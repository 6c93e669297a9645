import QtQuick
import Pevra.Controls

// An icon on a tinted disc.
Rectangle {
    id: disc

    property alias glyph: icon.glyph
    property int tone: Theme.Info
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.tint(tone)

    Icon {
        id: icon

        anchors.centerIn: parent
        size: 2 * Math.round(disc.size / 4)
        color: Theme.ink(disc.tone)
    }
}
