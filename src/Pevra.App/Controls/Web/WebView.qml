import QtQuick
import Pevra.App
import Pevra.Controls

// A web page, off the record. It stays on http and https or, when it is packaged, on the packaged page.
Item {
    id: view

    property string address
    // The address is that of a page of ours ("ms-appx-web:///..."), which may call window.external.notify(text).
    property bool packaged
    // A navigation to an address that begins with this one is not carried out but reported as `reached`.
    property string endAddress
    // Under the page; it may be "transparent".
    property color color: Theme.surface

    readonly property bool loading: loader.item?.loading ?? false
    readonly property string title: loader.item?.title ?? ""
    property bool hasFailed

    // After every navigation that has completed.
    signal loaded()
    signal notified(string text)
    signal reached(string address)
    // The HTTP status is 0 when no server answered.
    signal failed(int status)

    // Calls a function of the page with texts as its arguments. Calls run in their order.
    function invoke(name, texts) {
        loader.item?.runJavaScript(`${name}(...${JSON.stringify(Array.from(texts ?? []))}); undefined`)
    }

    function reload() {
        hasFailed = false
        loader.source = ""
        if (address === "")
            return
        const url = packaged ? Assets.Resolve(address).toString() : address
        if (admits(url, true))
            loader.setSource("WebSurface.qml", { host: view, url: url, focus: true })
        else
            failed(0)
    }

    // Whether the page, or a frame in it, may go there.
    function admits(url, isMainFrame) {
        if (isMainFrame && endAddress !== "" && url.startsWith(endAddress)) {
            Qt.callLater(reached, url)
            return false
        }
        if (packaged)
            return url.startsWith("qrc:/Assets/Pages/") && url === Assets.Resolve(address).toString()
        return /^https?:/i.test(url) || (!isMainFrame && /^(about|data|blob):/i.test(url))
    }

    objectName: "WebView"
    onAddressChanged: Qt.callLater(reload)
    onFailed: hasFailed = true

    Loader {
        id: loader
        anchors.fill: parent
        visible: !view.hasFailed
        focus: true
        onStatusChanged: if (status === Loader.Error) view.failed(0)
    }

    Loader {
        anchors.fill: parent
        active: view.hasFailed
        sourceComponent: ErrorState {
            glyph: Icons.globe
            title: Resources.Text("WebView_Failed")
            text: Resources.Text("WebView_Failed_hint")
            actionText: Resources.Text("PevraCodeString_Try_again")
            onActionClicked: view.reload()
        }
    }
}
