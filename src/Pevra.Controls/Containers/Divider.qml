import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A hairline between rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.border
}
