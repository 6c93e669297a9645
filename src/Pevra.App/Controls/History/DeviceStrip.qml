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
        readonly property int tileWidth: strip.compact
            ? 176 : Math.max(132, Math.min(200, (width + spacing) / Math.max(1, count) - spacing))

        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: strip.compact ? Theme.spaceS : Theme.spaceM
        cacheBuffer: 4000
        currentIndex: -1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Resources.Text("PevraMenu_My_Devices")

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

    component Pager: IconButton {
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.spaceXS
        size: 32
        color: Theme.stageText
        fill: Theme.stageControl
        focusPolicy: Qt.NoFocus
    }

    Pager {
        anchors.left: parent.left
        visible: !tiles.atXBeginning
        glyph: Icons.chevronLeft
        text: Resources.Text("DeviceStrip_Previous")
        onClicked: strip._scroll(-1)
    }
    Pager {
        anchors.right: parent.right
        visible: !tiles.atXEnd
        glyph: Icons.chevronRight
        text: Resources.Text("DeviceStrip_Next")
        onClicked: strip._scroll(1)
    }
}
