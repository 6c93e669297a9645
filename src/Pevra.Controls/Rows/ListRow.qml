import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A row that leads somewhere. Its children stand at the trailing end, before the chevron.
RowButton {
    id: row

    default property alias accessories: accessoryItems.data
    property string trailingText
    property bool chevron: true

    LineText {
        Layout.maximumWidth: Math.min(Math.ceil(implicitWidth), row.width * 0.4)
        visible: text !== ""
        text: row.trailingText
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
    }

    RowLayout {
        id: accessoryItems

        visible: children.length > 0
        spacing: Theme.spaceS
    }

    Icon {
        visible: row.chevron
        size: 18
        glyph: Icons.chevronRight
        color: Theme.textDisabled
    }
}
