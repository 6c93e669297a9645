import QtQuick
import Pevra.Controls

// The one action that a page is for.
LabelledButton {
    color: Theme.textOnAccent
    fill: Theme.accent
}
