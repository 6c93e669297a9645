import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A list whose rows stand in a centred column. A delegate sets `width: ListView.view.rowWidth`.
ListView {
    property int maximumWidth: Theme.contentWidth
    readonly property int rowWidth: Math.min(maximumWidth, width - 2 * Theme.spaceL)

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentWidth: rowWidth
    leftMargin: Math.round((width - rowWidth) / 2)
    rightMargin: width - rowWidth - leftMargin
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ThinScrollBar {}

    onLeftMarginChanged: contentX = -leftMargin
}
