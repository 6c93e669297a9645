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

    // The arrows choose the next card or the previous one, as among radio buttons.
    function _chooseNext(step) {
        const cards = Array.from(parent.children).filter(item => item.autoExclusive === true && item.visible && item.enabled)
        const next = cards[cards.indexOf(card) + step]
        if (!next)
            return
        next.forceActiveFocus(Qt.TabFocusReason)
        if (!next.checked)
            next.press()
    }

    Keys.onUpPressed: _chooseNext(-1)
    Keys.onLeftPressed: _chooseNext(-1)
    Keys.onDownPressed: _chooseNext(1)
    Keys.onRightPressed: _chooseNext(1)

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
