import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    readonly property bool isNarrow: width < Theme.narrowWidth
    readonly property int gutter: isNarrow ? Theme.spaceM : Theme.spaceXL

    title: Resources.Text("PevraMenu_Activity")
    actions: HistoryActions {
        visible: !page.vm.NoInternetConnection
        vm: page.vm
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.gutter
        width: Math.min(parent.width - 2 * page.gutter, 1040)
        height: parent.height - 2 * page.gutter
        visible: !vm.NoInternetConnection
        spacing: page.isNarrow ? Theme.spaceM : Theme.spaceL

        Banner {
            visible: page.vm.IsOffline
            tone: Theme.Warning
            glyph: Icons.offline
            title: Resources.Text(page.vm.IsCloudOutOfReach ? "HistoryPage_CloudOutOfReach" : "HistoryPage_Offline")
            text: Resources.Text(page.vm.IsCloudOutOfReach ? "HistoryPage_CloudOutOfReach_known" : "HistoryPage_Offline_known")
            actionText: Resources.Text("PevraCodeString_Try_again")
            command: page.vm.Load
        }
        CvrNotification {
            visible: page.vm.ShowNotification
            vm: page.vm
        }
        DeviceStrip {
            compact: page.isNarrow || page.height < 640
            model: vm.Devices
            command: vm.SelectedDeviceChanged
        }
        HistoryView {
            vm: page.vm
            hostPage: page
            loading: page.vm.IsLoading
        }
    }

    EmptyState {
        anchors.fill: parent
        visible: vm.NoInternetConnection
        glyph: Icons.offline
        tone: Theme.Warning
        title: Resources.Text(vm.IsCloudOutOfReach ? "HistoryPage_CloudOutOfReach" : "HistoryPage_Offline")
        text: Resources.Text(vm.IsCloudOutOfReach ? "HistoryPage_CloudOutOfReach_hint" : "HistoryPage_Offline_hint")
        actionText: Resources.Text("PevraCodeString_Try_again")
        command: vm.Load
    }
}
