import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    readonly property int gutter: width < Theme.narrowWidth ? Theme.spaceM : Theme.spaceXL

    title: vm.DeviceName
    actions: HistoryActions { vm: page.vm }

    HistoryView {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * page.gutter, 1040)
        height: parent.height - 2 * page.gutter
        vm: page.vm
        hostPage: page
        loading: page.vm.IsLoading
    }
}
