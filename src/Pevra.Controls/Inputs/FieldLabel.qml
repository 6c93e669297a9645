import QtQuick
import Pevra.Controls

// The name above an input. It takes no room while it is empty.
LineText {
    width: parent.width
    height: text === "" ? 0 : implicitHeight
    bottomPadding: 6
    font.pixelSize: Theme.fontCaption
    font.weight: Font.Medium
    // The input itself carries the name.
    Accessible.ignored: true
}
