import QtQuick
import Pevra.Controls

// The heading of a card, a dialog or a state.
Heading {
    font.pixelSize: Theme.fontTitle
}
