import QtQuick
import Pevra.Controls

// An action beside the primary one.
LabelledButton {
    fill: Theme.surface
    outline: Theme.borderStrong
    font.weight: Font.Medium
}
