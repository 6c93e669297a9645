import QtQuick
import Pevra.Controls

// Small, quiet text.
BodyText {
    color: Theme.textMuted
    font.pixelSize: Theme.fontCaption
}
