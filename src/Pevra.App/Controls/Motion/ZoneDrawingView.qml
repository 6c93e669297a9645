import QtQuick
import Pevra.App
import Pevra.Controls

// The packaged page on which zones are drawn. It is transparent, and tells where the video belongs under it.
WebView {
    id: view

    // The video's width by its height.
    required property real aspectRatio
    property rect picture
    // The keyboard is in the page.
    readonly property bool hasKeyboard: {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === view)
                return true
        }
        return false
    }

    function _dress() {
        // Style sheets want the opacity last.
        const css = color => `rgba(${[color.r, color.g, color.b].map(part => Math.round(255 * part))}, ${color.a})`
        const theme = { fontFamily: Theme.fontFamily }
        for (const name of ["accent", "accentStrong", "accentSoft", "surface", "borderStrong", "text", "textMuted",
                            "textOnAccent", "success", "stageControl", "stageText", "zone1", "zone2", "zone3"])
            theme[name] = css(Theme[name])
        invoke("loadTheme", [JSON.stringify(theme)])
        invoke("loadLocalStrings", [JSON.stringify({
            zoneLabel: Resources.Text("MotionZones_Zone"),
            cornerLabel: Resources.Text("MotionZones2_cornerLabel"),
            positionLabel: Resources.Text("MotionZones2_positionLabel"),
            nameLabel: Resources.Text("MotionZones2_nameLabel"),
            btnAddZone: Resources.Text("MotionZones2_btnAddZone")
        })])
    }

    function _tellAspectRatio() {
        invoke("setAspectRatio", [String(aspectRatio)])
    }

    // The web engine goes on drawing its focus under a dialog that has the keyboard.
    function _tellFocus() {
        invoke("setFocused", [String(hasKeyboard)])
    }

    packaged: true
    color: "transparent"

    onLoaded: {
        _dress()
        _tellAspectRatio()
        _tellFocus()
    }
    onHasKeyboardChanged: _tellFocus()
    onAspectRatioChanged: Qt.callLater(_tellAspectRatio)
    onNotified: text => {
        const prefix = "picture:"
        if (text.startsWith(prefix))
            picture = Qt.rect(...text.slice(prefix.length).split(",").map(Number))
    }
}
