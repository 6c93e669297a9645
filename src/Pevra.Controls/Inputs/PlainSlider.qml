import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A slider without texts. Its label is only its accessible name, and its value in words its description.
T.Slider {
    id: slider

    property string label
    property string valueText
    property color trackColor: Theme.border

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: topPadding + 32 + bottomPadding
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: label
    Accessible.description: valueText

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 20
        height: 20
        radius: 10
        color: slider.pressed ? Theme.accentSoft : Theme.surface
        border.width: 2
        border.color: Theme.accent

        FocusRing { visible: slider.visualFocus }
    }

    background: Item {
        Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 6
            radius: 3
            color: slider.trackColor

            Rectangle {
                width: slider.handle.x + slider.handle.width / 2 - parent.x
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
    }
}
