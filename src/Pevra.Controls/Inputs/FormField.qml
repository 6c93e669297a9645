import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A text field with its label above and a hint, or what is wrong with it, below.
// Enter runs `submitCommand`, or without one moves on to the next control.
T.TextField {
    id: field

    property alias label: caption.text
    property string hint
    property string feedback
    // What is wrong with the whole form, which the page shows elsewhere: assistive tools hear it with the field too.
    property string formFeedback
    property string accessibleDescription: _description(feedback || hint)
    property alias submitCommand: submit.command
    property alias submitParameter: submit.commandParameter

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: topInset + Theme.controlHeight + bottomInset
    topInset: caption.height
    bottomInset: note.text === "" ? 0 : note.implicitHeight
    topPadding: topInset
    bottomPadding: bottomInset
    leftPadding: Theme.spaceM
    rightPadding: Theme.spaceM
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    color: enabled ? Theme.text : Theme.textMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.name: label

    function _description(...parts) {
        return parts.concat(formFeedback).filter(part => part !== "").join(", ")
    }

    // Bound this late because a TextField overwrites the description with its placeholder as it completes.
    Component.onCompleted: Accessible.description = Qt.binding(() => accessibleDescription)

    background: FieldBox {
        active: field.activeFocus
        invalid: field.feedback !== ""

        LineText {
            anchors.fill: parent
            leftPadding: field.leftPadding
            rightPadding: field.rightPadding
            verticalAlignment: Text.AlignVCenter
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.textDisabled
            Accessible.ignored: true
        }
    }

    FieldLabel { id: caption }

    Caption {
        id: note

        anchors.bottom: parent.bottom
        width: parent.width
        topPadding: 6
        visible: text !== ""
        text: field.feedback || field.hint
        color: field.feedback ? Theme.danger : Theme.textMuted
    }

    InvokeOnSubmitAction { id: submit }
    TabOnEnter { enabled: !field.submitCommand }
}
