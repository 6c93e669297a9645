import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// Plays a packaged video or one from the web, and shows how far it has loaded or that it cannot be played.
Rectangle {
    id: player

    property alias source: file.address
    property bool autoPlay: true
    // A decoration: it loops, has neither sound nor controls, and just stays away when it cannot be played.
    property bool ambient
    // Fills the whole item, at the cost of the picture's edges.
    property bool cropped
    // For a player that is only as tall as its picture, where the controls would hide much of it: they get a strip
    // of their own below the picture.
    property bool controlsBeneath
    property string failureText: Resources.Text("VideoPlayer_Failed")

    // A VideoSurface; null until the video is there.
    readonly property Item surface: loader.item
    readonly property bool hasPicture: surface?.hasPicture ?? false
    readonly property int _controlsRoom: controlsBeneath && !ambient ? Theme.videoBarHeight + 2 * Theme.spaceS : 0

    function _show() {
        loader.source = ""
        if (file.LocalUrl.toString() === "")
            return
        loader.setSource("VideoSurface.qml", {
            file: file.LocalUrl,
            autoPlay: Qt.binding(() => player.autoPlay),
            looping: player.ambient,
            silent: player.ambient,
            cropped: Qt.binding(() => player.cropped)
        })
    }

    objectName: "VideoPlayer"
    Layout.fillWidth: true
    implicitWidth: Theme.formWidth
    implicitHeight: Math.round(width * 9 / 16) + _controlsRoom
    color: Theme.stage
    clip: true

    VideoFile {
        id: file
        onChangedLocalUrl: Qt.callLater(player._show)
    }

    Loader {
        id: loader
        anchors.fill: parent
        anchors.bottomMargin: player._controlsRoom
        visible: !file.HasFailed
        onStatusChanged: if (status === Loader.Error) file.HasFailed = true
    }

    Connections {
        target: player.surface

        function onFailed() { file.HasFailed = true }
    }

    Loader {
        anchors.fill: parent
        active: !player.ambient && player.hasPicture && !file.HasFailed
        sourceComponent: VideoControls {
            surface: player.surface
            beneath: player.controlsBeneath
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(280, parent.width - 2 * Theme.spaceXL)
        visible: !player.ambient && (file.HasFailed || !player.hasPicture)
        spacing: Theme.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            size: 32
            glyph: file.HasFailed ? Icons.videoOff : Icons.video
            color: Theme.stageTextMuted
        }
        BodyText {
            horizontalAlignment: Text.AlignHCenter
            text: file.HasFailed ? player.failureText : Resources.Text("VideoPlayer_Loading")
            color: Theme.stageText
        }
        ProgressLine {
            visible: !file.HasFailed
            indeterminate: file.Progress < 0
            value: file.Progress
            label: Resources.Text("VideoPlayer_Loading")
        }
        SecondaryButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            visible: file.HasFailed
            text: Resources.Text("PevraCodeString_Try_again")
            command: file.Reload
        }
    }
}
