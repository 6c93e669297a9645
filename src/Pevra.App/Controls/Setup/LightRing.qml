import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The button of a device with the ring of light around it, which spins or flashes on one side.
Picture {
    id: face

    enum Pattern { Spinning, TopFlashing, RightFlashing, LeftFlashing }

    property int pattern: LightRing.Spinning
    property bool hardWired
    property bool running: true

    readonly property int _segments: 16
    property int _frame

    // How bright a segment is; they count clockwise from the top.
    function _brightness(segment) {
        if (pattern === LightRing.Spinning)
            return Math.max(0, 1 - (_frame - segment + _segments) % _segments / 8)
        const middle = pattern === LightRing.TopFlashing ? 0 : pattern === LightRing.RightFlashing ? 4 : 12
        const isLit = (segment - middle + 2 + _segments) % _segments <= 4
        return !isLit ? 0 : _frame < 11 ? 1 : 0.35
    }

    Layout.alignment: Qt.AlignHCenter
    address: hardWired ? "/Assets/Setup/button_wired.svg" : "/Assets/Setup/button.svg"

    Repeater {
        model: face._segments

        Picture {
            required property int index

            objectName: (face.hardWired ? "PevraHwbLedAPSequence" : "PevraDoorbellLedAPSequence") + index
            address: "/Assets/Setup/light_segment.svg"
            size: face.size
            rotation: index * 360 / face._segments
            opacity: face._brightness(index)
        }
    }

    Timer {
        running: face.running && face.visible
        interval: 80
        repeat: true
        onTriggered: face._frame = (face._frame + 1) % face._segments
    }
}
