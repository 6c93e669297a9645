import QtQuick
import Pevra.Controls

// What came of the user's last action. It takes no room while it is empty.
BodyText {
    id: feedback

    property int tone: Theme.Danger

    visible: text !== ""
    leftPadding: icon.width + Theme.spaceS
    color: Theme.ink(tone)
    Accessible.role: Accessible.AlertMessage

    Icon {
        id: icon

        size: 18
        color: feedback.color
        glyph: Icons.byTone(feedback.tone)
    }
}
