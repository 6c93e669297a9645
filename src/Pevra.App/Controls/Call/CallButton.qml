import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A large round control over video, with its label beneath it.
CommandButton {
    id: button

    property int size: 56
    property color fill: Theme.stageControl
    property color color: Theme.stageText
    // Set for a light disc, which a bright picture would swallow without it.
    property color rim: "transparent"
    // A button that fades away as a whole once it cannot be used sets this to 1.
    property real dimming: enabled ? 1 : Theme.disabledOpacity

    // The disc and the caption dim while the button cannot be used, but the caption's backing does not: the caption's
    // ground stays as dark as the others'.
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
            opacity: button.dimming
            control: button
            color: button.fill
            focusColor: Theme.stageText
            border.width: button.rim.a > 0 ? 2 : 0
            border.color: button.rim

            // Around the light ring, so that it shows over a light picture too.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -7
                radius: width / 2
                visible: button.visualFocus
                color: "transparent"
                border.width: 2
                border.color: Theme.stage
            }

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
            opacity: button.dimming
            text: button.text
            color: Theme.stageText
            font.weight: Font.Medium
            Accessible.ignored: true
        }
    }
}
