import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A quiet action that reads as a link.
LabelledButton {
    Layout.maximumWidth: implicitWidth
    Layout.alignment: Qt.AlignCenter
    horizontalPadding: Theme.spaceS
    minimumHeight: 36
    color: Theme.accentStrong
    font.weight: Font.Medium
}
