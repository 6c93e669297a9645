import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A large round control over video, with its label beneath it.
CommandButton {
    id: button

    property int size: 56
    property color fill: Theme.stageControl
    property color color: Theme.stageText
    readonly property real _dimming: enabled ? 1 : Theme.disabledOpacity

    // The disc and the caption dim while the button cannot be used, and the caption's backing does not, so that the
    // caption stays as readable as the others.
    opacity: 1
    Layout.alignment: Qt.AlignBottom
    implicitWidth: Math.max(size + Theme.spaceL, caption.implicitWidth)
    implicitHeight: size + Theme.spaceS + caption.implicitHeight

    background: Item {
        Highlight {
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.size
            height: button.size
            radius: height / 2
            opacity: button._dimming
            control: button
            color: button.fill

            Icon {
                anchors.centerIn: parent
                size: 2 * Math.round(button.size / 4.6)
                glyph: button.glyph
                color: button.color
            }
        }
        TextBacking {
            anchors.fill: caption
            anchors.leftMargin: -Theme.spaceS
            anchors.rightMargin: -Theme.spaceS
            anchors.topMargin: -Theme.spaceXS / 2
            anchors.bottomMargin: -Theme.spaceXS / 2
        }
        Caption {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            wrapMode: Text.NoWrap
            opacity: button._dimming
            text: button.text
            color: Theme.stageText
            font.weight: Font.Medium
            Accessible.ignored: true
        }
    }
}
