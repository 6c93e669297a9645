import QtQuick
import Pevra.Controls

// A check box with its text.
RowButton {
    id: row

    checkable: true
    lines: 4
    leading: CheckMark { checked: row.checked }
    Accessible.role: Accessible.CheckBox
}
