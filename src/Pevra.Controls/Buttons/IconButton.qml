import QtQuick
import Pevra.Controls

// A round button that shows only its glyph. Its text is its tooltip and its accessible name.
CommandButton {
    id: button

    property int size: 40
    property color color: Theme.text
    property color fill: "transparent"
    property bool filled

    contentItem: Item {
        Icon {
            id: icon

            anchors.centerIn: parent
            visible: !button.busy
            size: 2 * Math.round(Math.max(button.size / 4.6, 10))
            glyph: button.glyph
            color: button.color
            filled: button.filled
        }

        Spinner {
            anchors.centerIn: parent
            visible: button.busy
            size: icon.size
            color: button.color
        }
    }

    background: Highlight {
        control: button
        implicitWidth: button.size
        implicitHeight: button.size
        radius: height / 2
        color: button.fill
    }

    Loader {
        active: button.text !== "" && (button.hovered || button.visualFocus) && !button.down
        sourceComponent: Hint {
            parent: button
            text: button.text
            Component.onCompleted: open()
        }
    }
}
