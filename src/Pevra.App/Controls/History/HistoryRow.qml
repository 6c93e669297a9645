import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// One past event: what happened, where and when, and the state of its recording.
CommandButton {
    id: row

    // A HistoryEntryModel. It turns null when the entry is deleted: a list keeps the row until its next frame.
    required property QtObject entry
    // The time stands under the description.
    property bool narrow
    property bool selecting
    readonly property int accessibleRole: Accessible.ListItem

    component Detail: LineText {
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
        Accessible.ignored: true
    }

    height: 60
    horizontalPadding: narrow ? Theme.spaceM : Theme.spaceL + Theme.spaceXS
    leftInset: narrow ? Theme.spaceXS : Theme.spaceS
    rightInset: leftInset
    topInset: 1
    bottomInset: 1
    text: entry?.Description ?? ""
    commandParameter: entry
    Accessible.description: [entry?.PorchletDescription, entry?.RelativeTime, entry?.ActionDescription].join(", ")
    Accessible.checkable: selecting
    Accessible.checked: selecting && !!entry?.IsSelected

    contentItem: RowLayout {
        spacing: row.narrow ? Theme.spaceM : Theme.spaceL

        CheckMark {
            visible: row.selecting
            checked: row.entry?.IsSelected ?? false
        }
        Picture {
            address: row.entry?.Icon ?? ""
            size: 40
        }
        ColumnLayout {
            spacing: 2

            LineText {
                text: row.text
                font.weight: Font.Medium
                Accessible.ignored: true
            }
            Detail {
                text: row.narrow ? row.entry?.RelativeTime + " · " + row.entry?.PorchletDescription
                                 : row.entry?.PorchletDescription ?? ""
            }
        }
        Badge {
            visible: !row.narrow && !row.entry?.IsReady && text !== ""
            text: row.entry?.ActionDescription ?? ""
            Accessible.ignored: true
        }
        Detail {
            Layout.fillWidth: false
            Layout.minimumWidth: 128
            visible: !row.narrow
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideNone
            text: row.entry?.RelativeTime ?? ""
        }
        Picture {
            visible: !(row.narrow && row.selecting)
            address: row.entry?.ActionIcon ?? ""
            size: 28
        }
    }

    background: Highlight {
        control: row
        focusGap: -2
        color: row.selecting && row.entry?.IsSelected ? Theme.accentSoft : "transparent"
    }
}
