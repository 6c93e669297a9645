import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// Lays PictureTiles out in columns of equal width.
GridLayout {
    columns: 2
    columnSpacing: Theme.spaceM
    rowSpacing: Theme.spaceM
}
