import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// Names the group of controls below it.
LineText {
    Layout.topMargin: Theme.spaceS
    Layout.bottomMargin: -Theme.spaceXS
    color: Theme.textMuted
    font.pixelSize: Theme.fontCaption
    font.weight: Font.DemiBold
    heading: true
}
