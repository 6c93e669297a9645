import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// The content is on its way.
CenteredState {
    property alias text: label.text

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        size: 36
    }

    BodyText {
        id: label

        Layout.topMargin: Theme.spaceS
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
}
