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
    property alias actionGlyph: button.glyph
    property alias command: button.command
    property alias commandParameter: button.commandParameter
    // The action is what the page is for, such as adding the first of a list, and looks as it does beside the list.
    property bool primary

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

        // A warning is told as it comes.
        readonly property int accessibleRole: empty.tone >= Theme.Warning ? Accessible.AlertMessage : Accessible.NoRole

        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }

    IntroText {
        id: explanation

        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
    }

    LabelledButton {
        id: button

        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: implicitWidth
        Layout.topMargin: Theme.spaceM
        visible: text !== ""
        color: empty.primary ? Theme.textOnAccent : Theme.text
        fill: empty.primary ? Theme.accent : Theme.surface
        outline: empty.primary ? "transparent" : Theme.borderStrong
        font.weight: empty.primary ? Font.DemiBold : Font.Medium
        onClicked: empty.actionClicked()
    }
}
