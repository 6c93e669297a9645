import QtQuick
import Pevra.Controls

// The ground of what floats above the page.
Rectangle {
    id: sheet

    radius: Theme.radiusM
    color: Theme.surface
    border.color: Theme.border

    // Stacked translucent rectangles make a soft shadow without a shader.
    Repeater {
        model: [1, 3, 6, 10]

        Rectangle {
            required property int modelData

            z: -1
            anchors.fill: parent
            anchors.margins: -modelData
            anchors.topMargin: -modelData / 3
            radius: sheet.radius + modelData
            color: Theme.shadow
        }
    }
}
