import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// An answer that is a picture with a few words, in a grid of its like.
CommandButton {
    id: tile

    default property alias picture: pictureColumn.data
    property string subtitle
    property bool selected

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.spaceM
    topPadding: Theme.spaceL
    Accessible.description: subtitle
    Accessible.selected: selected

    contentItem: ColumnLayout {
        spacing: Theme.spaceXS

        ColumnLayout {
            id: pictureColumn

            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.bottomMargin: Theme.spaceXS
        }
        BodyText {
            horizontalAlignment: Text.AlignHCenter
            text: tile.text
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        Caption {
            Layout.fillHeight: true
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: tile.subtitle
            Accessible.ignored: true
        }
    }

    background: Highlight {
        control: tile
        radius: Theme.radiusL
        color: Theme.surface
        border.width: tile.selected ? 2 : 1
        border.color: tile.selected ? Theme.accent : Theme.border
    }
}
