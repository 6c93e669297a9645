import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// There is nothing to show, and perhaps something to do about it.
CenteredState {
    id: empty

    property alias glyph: disc.glyph
    property alias tone: disc.tone
    property alias picture: drawing.address
    property alias title: heading.text
    property alias text: explanation.text
    property alias actionText: button.text
    property alias command: button.command
    property alias commandParameter: button.commandParameter

    // For an action that is no command.
    signal actionClicked()

    Picture {
        id: drawing

        Layout.alignment: Qt.AlignHCenter
        visible: address !== ""
        size: 140
    }

    IconDisc {
        id: disc

        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spaceS
        visible: empty.picture === ""
        size: 72
        glyph: Icons.byTone(tone)
    }

    Title {
        id: heading

        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }

    BodyText {
        id: explanation

        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
        lineHeight: 1.15
    }

    SecondaryButton {
        id: button

        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: implicitWidth
        Layout.topMargin: Theme.spaceM
        visible: text !== ""
        onClicked: empty.actionClicked()
    }
}
