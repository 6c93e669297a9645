import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("VideoPage_Title")

    VideoPlayer {
        anchors.fill: parent
        source: vm.Source
    }
}
