import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The account's devices in a row of tiles, which scrolls sideways when they do not all fit.
Item {
    id: strip

    // Of PorchletModels.
    property alias model: tiles.model
    // Executed with the tile that the user chose.
    property QtObject command
    property bool compact

    readonly property int leastTileWidth: compact ? 168 : 132
    readonly property bool overflows: tiles.count * (leastTileWidth + tiles.spacing) - tiles.spacing > width

    function _scroll(direction) {
        const end = tiles.originX + tiles.contentWidth - tiles.width
        glide.to = Math.max(tiles.originX, Math.min(end, tiles.contentX + direction * tiles.width * 0.7))
        glide.restart()
    }

    Layout.fillWidth: true
    implicitHeight: compact ? 68 : 156

    ListView {
        id: tiles

        // The tiles share the row for as long as each has room for its name.
        readonly property int tileWidth:
            Math.max(strip.leastTileWidth, Math.min(200, (width + spacing) / Math.max(1, count) - spacing))

        anchors.fill: parent
        anchors.rightMargin: strip.overflows ? pagers.width + Theme.spaceXS : 0
        orientation: ListView.Horizontal
        spacing: strip.compact ? Theme.spaceS : Theme.spaceM
        cacheBuffer: 4000
        currentIndex: -1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Resources.Text("DeviceStrip_Name")

        delegate: DeviceTile {
            required property var modelData
            required property int index

            width: tiles.tileWidth
            height: tiles.height
            device: modelData
            compact: strip.compact
            command: strip.command
            onActiveFocusChanged: if (visualFocus) tiles.positionViewAtIndex(index, ListView.Contain)
        }

        NumberAnimation on contentX {
            id: glide
            running: false
            duration: 2 * Theme.quick
            easing.type: Easing.OutCubic
        }
    }

    // For a mouse, which cannot swipe. The keyboard scrolls by moving the focus.
    Column {
        id: pagers
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.overflows

        IconButton {
            size: 32
            enabled: !tiles.atXEnd
            focusPolicy: Qt.NoFocus
            glyph: Icons.chevronRight
            text: Resources.Text("DeviceStrip_Next")
            onClicked: strip._scroll(1)
        }
        IconButton {
            size: 32
            enabled: !tiles.atXBeginning
            focusPolicy: Qt.NoFocus
            glyph: Icons.chevronLeft
            text: Resources.Text("DeviceStrip_Previous")
            onClicked: strip._scroll(-1)
        }
    }
}
