import QtQuick
import Pevra.App
import Pevra.Controls

// The modal frame, on a sheet over the whole page.
FocusScope {
    id: notice

    required property QtObject dismissCommand

    Shortcut {
        sequence: "Escape"
        enabled: notice.visible
        onActivated: notice.dismissCommand.Execute()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Sheet {
        anchors.centerIn: parent
        width: Math.min(Theme.contentWidth, parent.width - 2 * Theme.spaceL)
        height: Math.min(640, parent.height - 2 * Theme.spaceL)

        PageFrame {
            anchors.fill: parent
            anchors.margins: Theme.spaceXS
            isModal: true
        }
        IconButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spaceM + 2
            glyph: Icons.close
            fill: Theme.surface
            text: Resources.Text("PevraCodeString_Close")
            command: notice.dismissCommand
            focus: true
        }
    }
}
