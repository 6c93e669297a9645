import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A notice across the page, with one action at most.
T.Control {
    id: banner

    property int tone: Theme.Info
    property string glyph: Icons.byTone(tone)
    property string title
    property string text
    property alias actionText: button.text
    property alias command: button.command
    property alias commandParameter: button.commandParameter

    readonly property int accessibleRole: tone >= Theme.Warning ? Accessible.AlertMessage : Accessible.Notification
    readonly property bool _stacked: width < Theme.formWidth

    Layout.fillWidth: true
    implicitWidth: Theme.formWidth
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: Theme.spaceL
    verticalPadding: Theme.spaceM
    Accessible.name: title || text

    contentItem: GridLayout {
        columnSpacing: Theme.spaceM
        rowSpacing: Theme.spaceS

        Icon {
            glyph: banner.glyph
            color: Theme.ink(banner.tone)
        }

        ColumnLayout {
            spacing: 2

            BodyText {
                visible: text !== ""
                text: banner.title
                font.weight: Font.DemiBold
            }

            BodyText {
                visible: text !== ""
                text: banner.text
                font.pixelSize: banner.title === "" ? Theme.fontBody : Theme.fontCaption
            }
        }

        LinkButton {
            id: button

            Layout.row: banner._stacked ? 1 : 0
            Layout.column: banner._stacked ? 1 : 2
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: banner._stacked
            Layout.margins: -Theme.spaceS
            visible: text !== ""
            color: Theme.ink(banner.tone)
            font.weight: Font.DemiBold
        }
    }

    background: Rectangle {
        radius: Theme.radiusM
        color: Theme.tint(banner.tone)
    }
}
