import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// What lies over a video: a click anywhere plays or pauses, and a bar at the bottom seeks and mutes.
Item {
    id: controls

    // A VideoSurface, which may go a moment before its controls do.
    required property Item surface
    // The bar lies in a strip below the picture, not over it.
    property bool beneath

    readonly property bool playing: surface?.playing ?? false
    readonly property bool muted: surface?.muted ?? false
    readonly property real position: surface?.position ?? 0
    readonly property real duration: surface?.duration ?? 0
    readonly property string progress: clock(position) + " / " + clock(duration)

    function toggle() {
        playing ? surface.pause() : surface.play()
    }

    function clock(milliseconds) {
        const seconds = Math.round(milliseconds / 1000)
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
    }

    MouseArea {
        anchors.fill: parent
        anchors.bottomMargin: parent.height - bar.y
        onClicked: controls.toggle()
    }

    Rectangle {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: controls.beneath ? Theme.spaceS : Theme.spaceM
        width: Math.min(Theme.contentWidth, parent.width - 2 * anchors.bottomMargin)
        height: Theme.videoBarHeight
        radius: height / 2
        color: Theme.stageControl

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.spaceXS
            spacing: Theme.spaceS

            IconButton {
                glyph: controls.playing ? Icons.pause : Icons.play
                filled: true
                color: Theme.stageText
                text: Resources.Text(controls.playing ? "VideoPlayer_Pause" : "VideoPlayer_Play")
                onClicked: controls.toggle()
            }
            PlainSlider {
                id: seekBar
                label: Resources.Text("VideoPlayer_Position")
                valueText: controls.progress
                trackColor: Theme.stageTextMuted
                // In seconds, as assistive tools tell it.
                to: controls.duration / 1000
                stepSize: Math.min(5, to / 10)
                snapMode: PlainSlider.NoSnap
                onMoved: controls.surface.seek(value * 1000)

                Binding on value {
                    when: !seekBar.pressed
                    value: controls.position / 1000
                    restoreMode: Binding.RestoreNone
                }
            }
            LineText {
                Layout.fillWidth: false
                Layout.preferredWidth: 76
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideNone
                text: controls.progress
                color: Theme.stageText
                font.pixelSize: Theme.fontCaption
            }
            IconButton {
                glyph: controls.muted ? Icons.speakerOff : Icons.speaker
                color: Theme.stageText
                text: Resources.Text(controls.muted ? "VideoPlayer_Unmute" : "VideoPlayer_Mute")
                onClicked: controls.surface.muted = !controls.muted
            }
        }
    }
}
