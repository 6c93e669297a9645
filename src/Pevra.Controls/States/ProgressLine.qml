import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// How far something has come, from 0 to 1. Its label is only its accessible name.
T.ProgressBar {
    id: bar

    property string label
    property color color: Theme.accent

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 6
    Accessible.name: label

    background: Rectangle {
        radius: height / 2
        color: Theme.border
    }

    contentItem: Item {
        Rectangle {
            property real sweep

            x: bar.indeterminate ? Math.max(0, sweep - 0.4) * parent.width : 0
            width: (bar.indeterminate ? Math.min(1, sweep) : bar.position) * parent.width - x
            height: parent.height
            radius: height / 2
            color: bar.color

            NumberAnimation on sweep {
                running: bar.indeterminate && bar.visible
                from: 0
                to: 1.4
                duration: 1400
                loops: Animation.Infinite
            }
        }
    }
}
