import QtQuick
import Pevra.App
import Pevra.Controls

// A call's picture, whole, or twice as large around its centre and movable by dragging and with the arrow keys.
Flickable {
    id: view

    property bool zoomedIn
    // Whether the picture hides all of the view behind it.
    readonly property bool isCovered: hasPicture && output.width >= width && output.height >= height
    readonly property alias sink: output.sink
    readonly property bool hasPicture: output.implicitWidth > 0

    property real _zoom: zoomedIn ? 2 : 1
    // The picture fills the view when that costs no more than a sliver of it.
    readonly property real _fit: {
        const across = width / output.implicitWidth, down = height / output.implicitHeight
        return across / down > 0.85 && down / across > 0.85 ? Math.max(across, down) : Math.min(across, down)
    }

    function _centre() {
        contentX = (contentWidth - width) / 2
        contentY = (contentHeight - height) / 2
    }

    contentWidth: Math.max(width, output.width)
    contentHeight: Math.max(height, output.height)
    interactive: zoomedIn
    activeFocusOnTab: zoomedIn
    boundsBehavior: Flickable.StopAtBounds

    onContentWidthChanged: _centre()
    onContentHeightChanged: _centre()
    onWidthChanged: _centre()
    onHeightChanged: _centre()
    Keys.onLeftPressed: flick(800, 0)
    Keys.onRightPressed: flick(-800, 0)
    Keys.onUpPressed: flick(0, 800)
    Keys.onDownPressed: flick(0, -800)

    Behavior on _zoom {
        NumberAnimation {
            duration: 2 * Theme.quick
            easing.type: Easing.OutCubic
        }
    }

    LivePicture {
        id: output
        anchors.centerIn: parent
        warmUpColor: Theme.stage
        width: view.hasPicture ? implicitWidth * view._fit * view._zoom : 0
        height: view.hasPicture ? implicitHeight * view._fit * view._zoom : 0
    }
}
