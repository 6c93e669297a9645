import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// A device of the strip, or the invitation to add one. When compact, its picture stands beside its name.
CommandButton {
    id: tile

    // A PorchletModel.
    required property QtObject device
    property bool compact

    readonly property int pictureSize: compact ? 48 : 84
    readonly property int textAlignment: compact ? Text.AlignLeft : Text.AlignHCenter

    padding: compact ? Theme.spaceS : Theme.spaceM
    text: device.IsAddDevice ? Resources.Text("PevraMenu_Add_Device") : device.Description
    commandParameter: device
    Accessible.description: device.Relationship

    contentItem: GridLayout {
        columns: tile.compact ? 2 : 1
        rowSpacing: Theme.spaceS
        columnSpacing: Theme.spaceS

        Item {
            Layout.alignment: Qt.AlignCenter
            implicitWidth: tile.pictureSize
            implicitHeight: tile.pictureSize

            Picture {
                visible: tile.device.IsRealPorchlet
                address: tile.device.Icon
                size: tile.pictureSize
            }
            IconDisc {
                anchors.centerIn: parent
                visible: tile.device.IsAddDevice
                size: tile.compact ? 36 : 52
                glyph: Icons.plus
            }
        }
        ColumnLayout {
            Layout.alignment: tile.compact ? Qt.AlignVCenter : Qt.AlignTop
            Layout.fillHeight: false
            Layout.minimumHeight: tile.compact ? 0 : 38
            spacing: 2

            LineText {
                Layout.alignment: Qt.AlignTop
                horizontalAlignment: tile.textAlignment
                text: tile.text
                color: tile.device.IsAddDevice ? Theme.accentStrong : Theme.text
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            LineText {
                visible: text !== ""
                horizontalAlignment: tile.textAlignment
                text: tile.device.Relationship
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                Accessible.ignored: true
            }
        }
    }

    background: Highlight {
        control: tile
        focusGap: -2
        radius: Theme.radiusL
        color: tile.device.IsAddDevice ? "transparent" : Theme.surface
        border.color: Theme.border
    }
}
