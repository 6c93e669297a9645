import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: vm.Title

    VideoPlayer {
        anchors.fill: parent
        source: vm.Source
    }
}
