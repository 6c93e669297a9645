import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A drop-down list with its label above. It shows `value` as the chosen entry whenever either changes, so a page
// binds what is stored there rather than `currentIndex`: an index bound before the entries arrive is lost when the
// list resets itself to its first entry.
T.ComboBox {
    id: field

    property alias label: caption.text
    // The chosen entry's value under `valueRole`, or its text when there is no valueRole; none is chosen while no
    // entry has it. Without a value, the list keeps its own choice.
    property var value
    // The entry that the arrows have reached in the open list: assistive tools are told that it has the focus.
    property Item highlightedEntry

    function showValue() {
        if (value === undefined)
            return
        const index = valueRole !== "" ? indexOfValue(value) : find(String(value))
        if (currentIndex !== index)
            currentIndex = index
    }

    // Letters typed in a row choose the first entry that begins with them; a letter typed again moves on to the next
    // entry that begins with it.
    function _typeAhead(letter) {
        const typed = (typing.running ? typing.typed : "") + letter.toLowerCase()
        typing.typed = typed
        typing.restart()
        const from = popup.visible ? highlightedIndex : currentIndex
        const find = (prefix, first) => {
            for (let step = 0; step < count; ++step) {
                const index = (first + step) % count
                if (textAt(index).toLowerCase().startsWith(prefix))
                    return index
            }
            return -1
        }
        let index = typed.length > 1 ? find(typed, Math.max(from, 0)) : -1
        if (index < 0 && typed.split("").every(typedLetter => typedLetter === typed[0]))
            index = find(typed[0], from + 1)
        if (index < 0)
            return
        if (!popup.visible) {
            currentIndex = index
            activated(index)
            return
        }
        while (highlightedIndex < index)
            incrementCurrentIndex()
        while (highlightedIndex > index)
            decrementCurrentIndex()
    }

    Keys.onPressed: event => {
        const isLetter = event.text.length === 1 && event.text > " "
        event.accepted = isLetter && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))
        if (event.accepted)
            _typeAhead(event.text)
    }

    onValueChanged: showValue()
    onModelChanged: showValue()
    onCountChanged: showValue()
    Component.onCompleted: showValue()

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: topInset + Theme.controlHeight
    topInset: caption.height
    topPadding: topInset
    leftPadding: Theme.spaceM
    rightPadding: indicator.width + 2 * Theme.spaceM
    Accessible.name: label
    Accessible.description: displayText

    contentItem: LineText {
        verticalAlignment: Text.AlignVCenter
        text: field.displayText
        color: enabled ? Theme.text : Theme.textMuted
    }

    indicator: Icon {
        x: field.width - width - Theme.spaceM
        y: field.topInset + (Theme.controlHeight - height) / 2
        size: 18
        glyph: Icons.chevronDown
        color: Theme.textMuted
    }

    background: FieldBox { active: field.activeFocus }

    delegate: T.ItemDelegate {
        id: option

        required property int index

        width: ListView.view.width
        height: 38
        horizontalPadding: Theme.spaceS
        hoverEnabled: true
        highlighted: field.highlightedIndex === index
        text: field.textAt(index)

        Binding {
            target: field
            property: "highlightedEntry"
            value: option
            when: option.highlighted && field.popup.visible
            restoreMode: Binding.RestoreNone
        }

        contentItem: LineText {
            verticalAlignment: Text.AlignVCenter
            text: option.text
            font.weight: field.currentIndex === option.index ? Font.DemiBold : Font.Normal
            Accessible.ignored: true
        }

        background: Rectangle {
            visible: option.highlighted
            radius: Theme.radiusS
            color: Theme.accentSoft
        }
    }

    popup: T.Popup {
        y: field.height + Theme.spaceXS
        width: field.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 300)
        margins: Theme.spaceS
        padding: Theme.spaceXS
        background: Sheet {}

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: field.popup.visible ? field.delegateModel : null
            currentIndex: field.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ThinScrollBar {}
        }
    }

    FieldLabel { id: caption }

    Timer {
        id: typing

        property string typed

        interval: 1000
    }
}
