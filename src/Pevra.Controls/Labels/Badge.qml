import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A word or two of status on a tinted pill.
LineText {
    id: badge

    property int tone: Theme.Neutral

    Layout.maximumWidth: Math.ceil(implicitWidth)
    leftPadding: Theme.spaceS
    rightPadding: Theme.spaceS
    topPadding: 3
    bottomPadding: 3
    color: Theme.ink(tone)
    font.pixelSize: Theme.fontCaption
    font.weight: Font.Medium

    background: Rectangle {
        radius: height / 2
        color: Theme.tint(badge.tone)
    }
}
