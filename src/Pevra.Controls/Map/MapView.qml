import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A street map with a pin on its centre.
Rectangle {
    id: map

    property alias centre: tiles.centre
    property bool hasPin: true
    // The colour around the map, with which its corners are rounded.
    property color ground: Theme.background

    Layout.fillWidth: true
    implicitHeight: 220
    color: Theme.accentSoft
    clip: true

    Icon {
        anchors.centerIn: parent
        visible: !tiles.isReady && !map.hasPin
        size: 48
        glyph: Icons.map
        color: Theme.accent
    }

    TileMap {
        id: tiles

        objectName: "tiles"
        anchors.fill: parent
    }

    Icon {
        x: (parent.width - width) / 2
        y: parent.height / 2 - height + 4
        visible: map.hasPin
        size: 44
        filled: true
        glyph: "M12 22Q5 14.5 5 9.5A7 7 0 0 1 19 9.5Q19 14.5 12 22Z"
        color: Theme.accentStrong

        Rectangle {
            x: (parent.width - width) / 2
            y: 12
            width: 10
            height: 10
            radius: 5
            color: Theme.surface
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        radius: Theme.radiusL + border.width
        color: "transparent"
        border.width: Theme.radiusL
        border.color: map.ground
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: "transparent"
        border.color: Theme.border
    }
}
