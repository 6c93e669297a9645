import QtQuick
import QtMultimedia

// The part of VideoPlayer that needs the media framework, in a file of its own so that it is loaded on first use.
VideoOutput {
    id: surface

    required property url file
    property bool autoPlay
    property bool looping
    property bool cropped
    property bool silent
    property bool muted

    // In milliseconds.
    readonly property real position: player.position
    readonly property real duration: player.duration
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    property bool hasPicture

    signal failed()

    function play() { player.play() }
    function pause() { player.pause() }
    function seek(position) { player.position = position }

    fillMode: cropped ? VideoOutput.PreserveAspectCrop : VideoOutput.PreserveAspectFit

    // Pausing, unlike stopping, shows the first picture.
    Component.onCompleted: autoPlay ? play() : pause()
    onAutoPlayChanged: if (autoPlay && hasPicture) play()

    MediaPlayer {
        id: player
        source: surface.file
        videoOutput: surface
        audioOutput: sound.object
        onTracksChanged: if (hasAudio && !surface.silent) Qt.callLater(() => sound.active = true)
        onErrorOccurred: surface.failed()
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.InvalidMedia)
                surface.failed()
            else if (mediaStatus === MediaPlayer.EndOfMedia)
                Qt.callLater(surface.looping ? surface.play : surface.pause)
        }
    }

    // Only once the video is known to have sound: one without would wait for it for ever.
    Instantiator {
        id: sound
        active: false

        AudioOutput { muted: surface.muted }
    }

    Connections {
        target: surface.videoSink
        enabled: !surface.hasPicture

        function onVideoSizeChanged() { surface.hasPicture = true }
    }
}
