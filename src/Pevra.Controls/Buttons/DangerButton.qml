import QtQuick
import Pevra.Controls

// An action that removes or ends something.
LabelledButton {
    color: Theme.danger
    fill: Theme.dangerSoft
}
