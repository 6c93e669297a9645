import QtQuick
import Pevra.Controls

// A card of rows.
Card {
    verticalPadding: Theme.spaceS
    spacing: 0
}
