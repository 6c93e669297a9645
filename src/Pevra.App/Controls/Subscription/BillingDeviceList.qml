import QtQuick
import Pevra.App
import Pevra.Controls

// A switch for each device's recording.
RowGroup {
    property alias model: rows.model

    visible: rows.count > 0

    Repeater {
        id: rows

        SwitchRow {
            required property var modelData

            picture: modelData.Icon
            text: modelData.Name
            subtitle: modelData.Description
            lines: 1
            checked: modelData.IsAdded
            // A press only asks: the switch moves when the view model says so.
            onToggled: {
                checked = Qt.binding(() => modelData.IsAdded)
                modelData.Toggle.Execute()
            }
        }
    }
}
