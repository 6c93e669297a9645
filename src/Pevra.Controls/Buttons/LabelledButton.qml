import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// The shape of every button that shows its text.
CommandButton {
    id: button

    property color color: Theme.text
    property color fill: "transparent"
    property color outline: "transparent"
    property int minimumHeight: Theme.controlHeight
    property int radius: Theme.radiusM

    readonly property color _ink: enabled ? color : Theme.textDisabled

    Layout.fillWidth: true
    opacity: 1
    horizontalPadding: Theme.spaceL
    font.pixelSize: Theme.fontBody
    font.weight: Font.DemiBold

    contentItem: RowLayout {
        spacing: 0

        Item { Layout.fillWidth: true }

        Spinner {
            Layout.rightMargin: Theme.spaceS
            visible: button.busy
            size: 18
            color: button._ink
        }

        Icon {
            Layout.rightMargin: Theme.spaceS
            visible: button.glyph !== "" && !button.busy
            size: 18
            glyph: button.glyph
            color: button._ink
        }

        LineText {
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: button.text
            color: button._ink
            font.pixelSize: button.font.pixelSize
            font.weight: button.font.weight
            Accessible.ignored: true
        }

        Item { Layout.fillWidth: true }
    }

    background: Highlight {
        control: button
        implicitHeight: button.minimumHeight
        radius: button.radius
        color: button.enabled || button.fill.a === 0 ? button.fill : Theme.surfaceMuted
        border.color: button.outline
        border.width: button.enabled && button.outline.a > 0 ? 1 : 0
    }
}
