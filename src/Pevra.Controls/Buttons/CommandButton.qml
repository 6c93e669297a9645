import QtQuick
import QtQuick.Templates as T
import Pevra.Controls

// What all buttons do: run their command on a click, Space or Enter, and dim while it cannot execute.
T.Button {
    id: button

    property alias command: commandAction.command
    property alias commandParameter: commandAction.commandParameter
    property string glyph
    // While busy, the button keeps the focus but does not run its command again.
    property bool busy

    function _pressEnter(event) {
        if (!event.isAutoRepeat)
            press()
    }

    // As a click does.
    function press() {
        if (checkable && !(checked && autoExclusive)) {
            toggle()
            toggled()
        }
        clicked()
    }

    implicitWidth: Math.max(implicitBackgroundWidth, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    enabled: !commandAction.blocked
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    Accessible.name: text

    onClicked: if (!busy) commandAction.Invoke()
    Keys.onReturnPressed: event => _pressEnter(event)
    Keys.onEnterPressed: event => _pressEnter(event)

    InvokeCommandAction { id: commandAction }
}
