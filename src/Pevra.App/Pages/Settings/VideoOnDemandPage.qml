import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Live_View")

    LoadingState {
        anchors.fill: parent
        visible: vm.IsConnecting
        text: Resources.Text("VideoOnDemandPage_Connecting", vm.DeviceName)
    }
    ErrorState {
        anchors.fill: parent
        visible: vm.IsError
        glyph: Icons.videoOff
        title: Resources.Text("VideoOnDemandPage_Failed")
        text: vm.IsUnreachable ? Resources.Text("VideoOnDemandPage_Unreachable_hint")
                               : vm.IsTimedOut ? Resources.Text("VideoOnDemandPage_Failed_hint") : ""
        actionText: Resources.Text("PevraCodeString_Try_again")
        command: vm.Start
    }
}
