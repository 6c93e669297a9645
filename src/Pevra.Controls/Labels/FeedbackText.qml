import QtQuick
import Pevra.Controls

// What came of the user's last action. It takes no room while it is empty.
BodyText {
    id: feedback

    property int tone: Theme.Danger
    readonly property int accessibleRole: tone >= Theme.Warning ? Accessible.AlertMessage : Accessible.Notification

    visible: text !== ""
    leftPadding: icon.width + Theme.spaceS
    color: Theme.ink(tone)

    Icon {
        id: icon

        size: 18
        color: feedback.color
        glyph: Icons.byTone(feedback.tone)
    }
}
