import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: web.hasFailed ? "" : web.title
    busy: web.loading
    reportsPageView: false

    WebView {
        id: web
        anchors.fill: parent
        address: vm.Uri
    }
}
