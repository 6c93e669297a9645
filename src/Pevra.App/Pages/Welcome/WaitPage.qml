import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    reportsPageView: false

    LoadingState {
        anchors.fill: parent
        text: Resources.Text("WaitPage_Waiting")
    }
}
