import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A large round control over video, with its label beneath it.
CommandButton {
    id: button

    property int size: 56
    property color fill: Theme.stageControl
    property color color: Theme.stageText

    Layout.alignment: Qt.AlignBottom
    implicitWidth: Math.max(size + Theme.spaceL, caption.implicitWidth)
    implicitHeight: size + Theme.spaceS + caption.implicitHeight

    background: Item {
        Highlight {
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.size
            height: button.size
            radius: height / 2
            control: button
            color: button.fill

            Icon {
                anchors.centerIn: parent
                size: 2 * Math.round(button.size / 4.6)
                glyph: button.glyph
                color: button.color
            }
        }
        Caption {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            wrapMode: Text.NoWrap
            text: button.text
            color: Theme.stageText
            font.weight: Font.Medium
            Accessible.ignored: true
        }
    }
}
