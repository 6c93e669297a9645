pragma Singleton
import QtQuick

// Every colour, type size and distance of the product.
QtObject {
    // What a message or a mark means; ink() and tint() give its colours.
    enum Tone { Neutral, Info, Success, Warning, Danger }

    readonly property color accent: "#1998D5"
    // Dark enough for text on a light ground.
    readonly property color accentStrong: "#0B72A6"
    readonly property color accentSoft: "#E3F2FA"
    readonly property color background: "#F5F7FA"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceMuted: "#EBEFF4"
    readonly property color border: "#E0E6ED"
    readonly property color borderStrong: "#B9C4D0"
    readonly property color text: "#16232F"
    readonly property color textMuted: "#5A6A79"
    readonly property color textDisabled: "#98A5B2"
    readonly property color textOnAccent: "#FFFFFF"
    readonly property color danger: "#C9352F"
    readonly property color dangerSoft: "#FCEBEA"
    readonly property color success: "#187F4F"
    readonly property color successSoft: "#E3F5EB"
    readonly property color warning: "#9A5B00"
    readonly property color warningSoft: "#FDF1DA"

    // Translucent, to lie over any ground.
    readonly property color hover: "#0F33506B"
    readonly property color pressed: "#2133506B"
    readonly property color shadow: "#0A16232F"
    readonly property color scrim: "#800E1821"

    // The stage is the dark ground of video.
    readonly property color stage: "#0E1821"
    readonly property color stageControl: "#B3293846"
    readonly property color stageText: "#FFFFFF"
    readonly property color stageTextMuted: "#B4C1CD"
    readonly property color stageSuccess: "#1FA463"
    readonly property color stageDanger: "#E5453D"

    // The fan of fixed motion zones, and the three drawn ones.
    readonly property color zoneGround: "#F9F9F9"
    readonly property color zoneRange: "#51B0DE"
    readonly property color zoneHover: "#80CFE6F1"
    readonly property color zoneOutline: "#1998E5"
    readonly property color zone1: "#2BB3F3"
    readonly property color zone2: "#F5A623"
    readonly property color zone3: "#C77DFF"

    readonly property string fontFamily: "Inter"
    readonly property int fontCaption: 13
    readonly property int fontBody: 15
    readonly property int fontTitle: 18
    readonly property int fontHeading: 24
    readonly property int fontDisplay: 34

    readonly property int spaceXS: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 12
    readonly property int spaceL: 16
    readonly property int spaceXL: 24
    readonly property int spaceXXL: 32

    readonly property int radiusS: 6
    readonly property int radiusM: 10
    readonly property int radiusL: 16

    readonly property int controlHeight: 44
    // The title bar, and the top of the side menu beside it.
    readonly property int barHeight: 60
    // The bar that plays, seeks and mutes a video.
    readonly property int videoBarHeight: 48
    // The round marks and buttons at the top of the call's stage.
    readonly property int stageDiscSize: 52
    readonly property int formWidth: 440
    readonly property int contentWidth: 720
    // Below this width a layout has one column.
    readonly property int narrowWidth: 600

    readonly property real disabledOpacity: 0.45
    // The milliseconds of a small movement.
    readonly property int quick: 120

    function ink(tone: int): color {
        return [textMuted, accentStrong, success, warning, danger][tone]
    }

    function tint(tone: int): color {
        return [surfaceMuted, accentSoft, successSoft, warningSoft, dangerSoft][tone]
    }
}
