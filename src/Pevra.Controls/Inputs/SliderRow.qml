import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A slider with its label and value above, and what its two ends mean below.
PlainSlider {
    id: slider

    property string fromText
    property string toText

    topPadding: above.height
    bottomPadding: below.visible ? below.height : 0

    RowLayout {
        id: above

        width: parent.width

        LineText {
            text: slider.label
            font.weight: Font.Medium
            Accessible.ignored: true
        }

        LineText {
            Layout.fillWidth: false
            text: slider.valueText
            color: Theme.textMuted
        }

        // A press on the texts must not move the handle.
        TapHandler { gesturePolicy: TapHandler.WithinBounds }
    }

    RowLayout {
        id: below

        anchors.bottom: parent.bottom
        width: parent.width
        visible: slider.fromText !== "" || slider.toText !== ""

        Caption { text: slider.fromText }

        Caption {
            horizontalAlignment: Text.AlignRight
            text: slider.toText
        }
    }
}
