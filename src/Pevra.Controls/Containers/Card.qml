import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A white panel that lays its children out in a column.
T.Control {
    id: card

    default property alias content: column.data
    property color color: Theme.surface

    Layout.fillWidth: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.spaceL
    spacing: Theme.spaceM

    contentItem: ColumnLayout {
        id: column

        spacing: card.spacing
    }

    background: Rectangle {
        radius: Theme.radiusL
        color: card.color
        border.color: Theme.border
    }
}
