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

    function play() {
        if (duration > 0 && position >= duration)
            player.position = 0
        player.play()
    }
    function pause() { player.pause() }
    function seek(position) { player.position = position }

    // Pausing, unlike stopping, shows the first picture.
    function _start() { autoPlay ? play() : pause() }

    // A video without sound never starts if the player has an output for it, and an output that is added later stays
    // silent. So a video is opened without one, and again with one when it turns out to have sound.
    function _addSound() {
        if (sound.active)
            return
        player.source = ""
        sound.active = true
        player.source = file
        _start()
    }

    fillMode: cropped ? VideoOutput.PreserveAspectCrop : VideoOutput.PreserveAspectFit

    Component.onCompleted: _start()
    // The media framework's player takes its pipeline down after its own fields are gone, and a decoder that still
    // has pads then reports them to it; a player whose video is closed first has nothing left to report.
    Component.onDestruction: player.source = ""
    onAutoPlayChanged: if (autoPlay && hasPicture) play()

    MediaPlayer {
        id: player
        source: surface.file
        videoOutput: surface
        audioOutput: sound.object
        onTracksChanged: if (hasAudio && !surface.silent) Qt.callLater(surface._addSound)
        onErrorOccurred: surface.failed()
        // On a busy machine the framework may reach the end without ever saying so, and would seem to play on.
        onPositionChanged: {
            if (!surface.looping && surface.playing && surface.duration > 0 && surface.position >= surface.duration)
                Qt.callLater(surface.pause)
        }
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.InvalidMedia)
                surface.failed()
            else if (mediaStatus === MediaPlayer.EndOfMedia)
                Qt.callLater(surface.looping ? surface.play : surface.pause)
        }
    }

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
