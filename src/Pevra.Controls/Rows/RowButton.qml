import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// What all rows have: a glyph or a picture, a text with a subtitle, and children at the trailing end.
// The highlight reaches out beyond the row, so that the row's content lines up with the controls around it.
CommandButton {
    id: row

    default property alias trailing: trailingItems.data
    property alias leading: leadingItems.data
    property string subtitle
    property string picture
    property int tone: Theme.Info
    property bool selected
    // How many lines the text and the subtitle may each take.
    property int lines: 1

    Layout.fillWidth: true
    verticalPadding: Theme.spaceS
    leftInset: -Theme.spaceS
    rightInset: -Theme.spaceS
    Accessible.description: subtitle

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Row {
            id: leadingItems

            visible: children.length > 0
        }

        Loader {
            active: row.picture !== ""
            visible: active
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            sourceComponent: Picture { address: row.picture }
        }

        Loader {
            active: row.glyph !== "" && row.picture === ""
            visible: active
            sourceComponent: IconDisc {
                glyph: row.glyph
                tone: row.tone
            }
        }

        ColumnLayout {
            spacing: 2

            BodyText {
                text: row.text
                maximumLineCount: row.lines
                wrapMode: row.lines > 1 ? Text.Wrap : Text.NoWrap
                elide: Text.ElideRight
                font.weight: Font.Medium
                Accessible.ignored: true
            }

            Caption {
                visible: text !== ""
                text: row.subtitle
                maximumLineCount: 2 * row.lines
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }

        RowLayout {
            id: trailingItems

            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.spaceS
        }
    }

    background: Highlight {
        control: row
        implicitHeight: 52
        focusGap: 0
        color: row.selected ? Theme.accentSoft : "transparent"
    }
}
