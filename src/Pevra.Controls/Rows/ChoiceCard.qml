import QtQuick
import Pevra.Controls

// One of several choices: cards with the same parent exclude each other.
RowButton {
    id: card

    checkable: true
    autoExclusive: true
    lines: 3
    horizontalPadding: Theme.spaceL
    verticalPadding: Theme.spaceM
    leftInset: 0
    rightInset: 0
    Accessible.role: Accessible.RadioButton

    background: Highlight {
        control: card
        implicitHeight: 56
        color: Theme.surface
        border.width: card.checked ? 2 : 1
        border.color: card.checked ? Theme.accent : Theme.border
    }

    Rectangle {
        implicitWidth: 22
        implicitHeight: 22
        radius: height / 2
        color: Theme.surface
        border.width: card.checked ? 7 : 2
        border.color: card.checked ? Theme.accent : Theme.borderStrong
    }
}
