import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: vm.Title
    actions: [
        IconButton {
            glyph: Icons.save
            text: Resources.Text("RecordingPage_Download")
            busy: vm.IsDownloading
            command: vm.Download
        },
        IconButton {
            visible: vm.CantGoBack
            glyph: Icons.home
            text: Resources.Text("RecordingPage_Home")
            command: vm.GoHome
        }
    ]

    VideoPlayer {
        anchors.fill: parent
        source: vm.Uri
        failureText: Resources.Text("RecordingPage_Failed")
    }

    Rectangle {
        x: Theme.spaceM
        y: Theme.spaceM
        width: Math.min(Math.ceil(device.implicitWidth), parent.width - 2 * x)
        height: 32
        radius: height / 2
        visible: device.text !== ""
        color: Theme.stageControl

        LineText {
            id: device
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            leftPadding: Theme.spaceM
            rightPadding: Theme.spaceM
            text: vm.HistoryEntry?.PorchletDescription ?? ""
            color: Theme.stageText
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Medium
        }
    }
}
