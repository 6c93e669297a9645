import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: web.hasFailed ? "" : web.title
    busy: web.loading
    reportsPageView: false
    // Over the modal frame lies its close button.
    actions: Item { implicitWidth: frame.isModal ? Theme.controlHeight : 0 }

    WebView {
        id: web
        anchors.fill: parent
        address: vm.Uri
    }
}
