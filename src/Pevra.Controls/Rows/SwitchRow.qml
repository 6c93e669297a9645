import QtQuick
import Pevra.Controls

// A setting that is on or off.
RowButton {
    id: row

    checkable: true
    lines: 3
    Accessible.role: Accessible.CheckBox

    Rectangle {
        implicitWidth: 44
        implicitHeight: 26
        radius: height / 2
        color: row.checked ? Theme.accent : Theme.borderStrong

        Rectangle {
            x: row.checked ? parent.implicitWidth - width - y : y
            y: 3
            width: 20
            height: 20
            radius: height / 2
            color: Theme.surface

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
