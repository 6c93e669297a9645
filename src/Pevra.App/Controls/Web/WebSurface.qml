import QtQuick
import QtWebEngine

// The part of WebView that needs the browser engine, in a file of its own so that it is loaded on first use.
WebEngineView {
    id: surface

    // The WebView.
    required property Item host

    // A packaged page reaches its host through the console, which needs no script bridge in any other page.
    readonly property string noticePrefix: "notify:"

    objectName: "WebSurface"
    backgroundColor: host.color
    profile: WebEngineProfile { offTheRecord: true }
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.errorPageEnabled: false
    settings.localContentCanAccessFileUrls: false
    settings.focusOnNavigationEnabled: true

    onNavigationRequested: request => {
        if (!host.admits(request.url.toString(), request.isMainFrame))
            request.reject()
    }
    onNewWindowRequested: request => {
        if (request.userInitiated)
            url = request.requestedUrl
    }
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadSucceededStatus) {
            if (host.packaged)
                runJavaScript(`window.external.notify = text => console.log("${noticePrefix}" + text); undefined`)
            host.loaded()
        } else if (load.status === WebEngineView.LoadFailedStatus && !_wasAborted(load)) {
            host.failed(load.errorDomain === WebEngineView.HttpStatusCodeDomain ? load.errorCode : 0)
        }
    }
    onJavaScriptConsoleMessage: (level, message) => {
        if (host.packaged && message.startsWith(noticePrefix))
            host.notified(message.slice(noticePrefix.length))
    }
    onRenderProcessTerminated: status => {
        if (status !== WebEngineView.NormalTerminationStatus)
            host.failed(0)
    }
    onContextMenuRequested: request => request.accepted = true

    // By us, or by the page's next navigation.
    function _wasAborted(load) {
        return load.errorDomain === WebEngineView.InternalErrorDomain && load.errorCode === -3
    }
}
