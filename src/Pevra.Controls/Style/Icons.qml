pragma Singleton
import QtQuick

// The glyphs that Icon draws: strokes on a grid of 24 by 24, kept 2 away from its edges.
QtObject {
    // Moving about
    readonly property string menu: "M4 6.5H20 M4 12H20 M4 17.5H20"
    readonly property string back: "M19.5 12H4.5 M10.5 6L4.5 12 10.5 18"
    readonly property string forward: "M4.5 12H19.5 M13.5 6L19.5 12 13.5 18"
    readonly property string chevronLeft: "M14.5 6L8.5 12 14.5 18"
    readonly property string chevronRight: "M9.5 6L15.5 12 9.5 18"
    readonly property string chevronUp: "M6 14.5L12 8.5 18 14.5"
    readonly property string chevronDown: "M6 9.5L12 15.5 18 9.5"
    readonly property string close: "M6 6L18 18 M18 6L6 18"
    readonly property string more: _circle(5.5, 12, 0.8) + _circle(12, 12, 0.8) + _circle(18.5, 12, 0.8)
    readonly property string external: "M10 5H7Q4 5 4 8V17Q4 20 7 20H16Q19 20 19 17V14 M14 4H20V10 M20 4L11.5 12.5"
    readonly property string logout: "M10 4H7Q4 4 4 7V17Q4 20 7 20H10 M10 12H20.5 M16.5 8L20.5 12 16.5 16"

    // Places and people
    readonly property string home: "M4 10.2L12 3.5 20 10.2V18Q20 20 18 20H14.8V14H9.2V20H6Q4 20 4 18Z"
    readonly property string neighborhood: "M2.5 12.5L8.5 7.5 14.5 12.5V20H2.5Z M12 6.5L15.5 3.8 21.5 8.8V20H14.5 M8.5 20V16"
    readonly property string user: _circle(12, 8, 4) + "M4.5 20.5C5 13.2 19 13.2 19.5 20.5"
    readonly property string users: _person + "M15.5 5A3.6 3.6 0 0 1 15.5 11.6 M18 15.2Q21.2 16.4 21.5 20"
    readonly property string userAdd: _person + "M19 8V14 M16 11H22"
    readonly property string cloud: "M7 18.5A4.4 4.4 0 0 1 6.4 9.8A5.8 5.8 0 0 1 17.6 10.5A4 4 0 0 1 17.5 18.5Z"
    readonly property string store: "M5.5 8H18.5L19.6 18.3Q19.8 20.5 17.5 20.5H6.5Q4.2 20.5 4.4 18.3Z M9 11V6.5A3 3 0 0 1 15 6.5V11"
    readonly property string partners: _box(4, 4, 6.5, 6.5, 1.8) + _box(4, 13.5, 6.5, 6.5, 1.8)
        + _box(13.5, 13.5, 6.5, 6.5, 1.8) + "M16.75 4V10.5 M13.5 7.25H20"
    readonly property string location: "M12 21.2C8 17.6 5 14 5 10A7 7 0 0 1 19 10C19 14 16 17.6 12 21.2Z" + _circle(12, 10, 2.4)
    readonly property string locate: _circle(12, 12, 6.8) + _circle(12, 12, 2) + "M12 2.5V5 M12 19V21.5 M2.5 12H5 M19 12H21.5"
    readonly property string map: "M3.5 6.5L9 4.5 15 6.5 20.5 4.5V17.5L15 19.5 9 17.5 3.5 19.5Z M9 4.5V17.5 M15 6.5V19.5"
    readonly property string globe: _disc + "M3 12H21 M12 3C7 8 7 16 12 21C17 16 17 8 12 3"

    // Devices
    readonly property string doorbell: _box(7, 2.5, 10, 19, 4) + _circle(12, 7.3, 0.7) + _circle(12, 15.5, 2.1)
    readonly property string camera: _box(5, 3, 14, 13, 4.5) + _circle(12, 9.5, 2.8) + "M12 16V20.5 M8 20.5H16"
    readonly property string chime: _box(4, 4, 16, 16, 5) + "M8.5 10.5V13.5 M12 8.3V15.7 M15.5 10.5V13.5"
    readonly property string devices: _box(3, 3.5, 8, 17, 3.4) + _circle(7, 15.5, 1.2) + _dot(7, 7.8)
        + _box(14, 12.5, 7.5, 8, 2.4) + "M14.5 8.5A4.6 4.6 0 0 1 21 8.5"
    readonly property string settings: _gear() + _circle(12, 12, 2.8)
    readonly property string sliders: "M4 7.5H12.5 M17.5 7.5H20 M4 16.5H6.5 M11.5 16.5H20" + _circle(15, 7.5, 2.5) + _circle(9, 16.5, 2.5)
    readonly property string zones: "M12 20L3 9.3A14 14 0 0 1 21 9.3Z M12 20L8.6 6.5 M12 20L15.4 6.5"
    readonly property string tools: "M17.5 3.8A5.4 5.4 0 0 0 10.4 10.4L4.2 16.6A2.2 2.2 0 0 0 7.4 19.8L13.6 13.6A5.4 5.4 0 0 0 20.2 6.5L17 9.7 14.8 9.2 14.3 7Z"
    readonly property string battery: _box(2.5, 7, 16.5, 10, 2.5) + "M21.8 10.8V13.2"
    readonly property string batteryLow: battery + "M6.3 10.5V13.5"
    readonly property string batteryHalf: batteryLow + "M9.3 10.5V13.5"
    readonly property string batteryFull: batteryHalf + "M12.3 10.5V13.5 M15.3 10.5V13.5"
    readonly property string bolt: "M13.5 2.8L5 13.5H11.3L10.5 21.2 19 10.5H12.7Z"
    readonly property string plug: "M9 3V7.5 M15 3V7.5 M6 7.5H18V11A6 6 0 0 1 6 11Z M12 17V21"
    readonly property string power: "M12 3.5V11.5 M7 6.5A8 8 0 1 0 17 6.5"
    readonly property string wifiWeak: _circle(12, 19, 0.4) + "M8.8 15.6A4.7 4.7 0 0 1 15.2 15.6"
    readonly property string wifiFair: wifiWeak + "M5.8 12.3A9.1 9.1 0 0 1 18.2 12.3"
    readonly property string wifi: wifiFair + "M2.8 9A13.6 13.6 0 0 1 21.2 9"
    readonly property string offline: wifiWeak + "M5.8 12.3Q7.6 10.6 10 10.1 M15.5 10.6Q17 11.2 18.2 12.3"
        + "M2.8 9Q4.4 7.5 6.5 6.6 M10.8 5.5Q16.8 5 21.2 9" + _slash
    readonly property string ethernet: "M4 5H20V15H16.5V19H7.5V15H4Z M8.5 8.5V10.5 M12 8.5V10.5 M15.5 8.5V10.5"

    // Events and time
    readonly property string bell: "M4.5 17Q6.3 15 6.3 12V9.7A5.7 5.7 0 0 1 17.7 9.7V12Q17.7 15 19.5 17Z M10 20.2Q12 21.6 14 20.2"
    readonly property string bellOff: "M17 17H4.5Q6.3 15 6.3 12V9.7Q6.3 8.3 6.9 7.1 M9.8 4.4A5.7 5.7 0 0 1 17.7 9.7V12.3"
        + "M10 20.2Q12 21.6 14 20.2" + _slash
    readonly property string missedCall: hangUp + "M8 2.5L12 6 16 2.5"
    readonly property string motion: _circle(14.5, 4.5, 1.6) + "M13.5 9L12 14 15 17V21 M12 14L10.3 17.8 7 20.5"
        + "M8.5 12L10 9.5 13.5 9 16 12 19 12.8 M3 8H6 M2.5 14.5H5.5"
    readonly property string liveView: _circle(12, 12, 1.8) + "M8 8A5.7 5.7 0 0 0 8 16 M16 8A5.7 5.7 0 0 1 16 16"
        + "M5.2 5.2A9.6 9.6 0 0 0 5.2 18.8 M18.8 5.2A9.6 9.6 0 0 1 18.8 18.8"
    readonly property string clock: _disc + "M12 7V12L15.3 14"
    readonly property string history: replay + "M12 8V12.3L14.8 14"
    readonly property string calendar: _box(4, 5, 16, 15.5, 3) + "M4 10H20 M8.5 3V6.5 M15.5 3V6.5"
    readonly property string snooze: "M4 11H11.5L4 19.5H11.5 M14.5 4.5H20L14.5 11H20"
    readonly property string sun: _circle(12, 12, 3.8) + "M12 2.8V4.8 M12 19.2V21.2 M2.8 12H4.8 M19.2 12H21.2"
        + "M5.5 5.5L6.9 6.9 M17.1 17.1L18.5 18.5 M18.5 5.5L17.1 6.9 M6.9 17.1L5.5 18.5"
    readonly property string moon: "M10.5 3.6A8.6 8.6 0 1 0 20.4 13.5A7.2 7.2 0 0 1 10.5 3.6Z"

    // Calls and media
    readonly property string phone: "M5.5 3.5H8.6L10.3 8.2 8.1 9.9Q10 14 14.1 15.9L15.8 13.7 20.5 15.4V18.5Q20.5 20.5 18.3 20.5C10.5 20 4 13.5 3.5 5.7Q3.5 3.5 5.5 3.5Z"
    readonly property string hangUp: "M2.8 12.3C8 7.7 16 7.7 21.2 12.3Q22.2 13.4 21.2 14.6L19.6 16.3 15.8 14.6V12.3Q12 11 8.2 12.3V14.6L4.4 16.3 2.8 14.6Q1.8 13.4 2.8 12.3Z"
    readonly property string microphone: _box(9, 3, 6, 11.5, 3) + "M5.5 11.5A6.5 6.5 0 0 0 18.5 11.5 M12 18V21"
    readonly property string microphoneOff: "M9.5 4.4A3 3 0 0 1 15 6V10 M9 9.2V11.5A3 3 0 0 0 13.8 13.9"
        + "M5.5 11.5A6.5 6.5 0 0 0 16.3 16.4 M18.5 11.5Q18.5 12.4 18.3 13.2 M12 18V21" + _slash
    readonly property string speaker: _cone + "M15.3 9.2A4 4 0 0 1 15.3 14.8 M18.2 6.3A8 8 0 0 1 18.2 17.7"
    readonly property string speakerOff: _cone + "M16 9.5L21 14.5 M21 9.5L16 14.5"
    readonly property string video: _box(2.5, 6, 13.5, 12, 3) + "M16 10.5L21.5 7.5V16.5L16 13.5"
    readonly property string videoOff: "M5.5 6Q2.5 6 2.5 9V15Q2.5 18 5.5 18H13Q15.2 18 15.8 16.2 M11 6H13Q16 6 16 9V10.5L21.5 7.5V16.5" + _slash
    readonly property string zoomIn: zoomOut + "M10.5 7.8V13.2"
    readonly property string zoomOut: search + "M7.8 10.5H13.2"
    readonly property string fullScreen: "M4 9V4H9 M15 4H20V9 M20 15V20H15 M9 20H4V15"
    readonly property string exitFullScreen: "M4 9H9V4 M15 4V9H20 M20 15H15V20 M9 20V15H4"
    readonly property string play: "M7.5 5L19 12 7.5 19Z"
    readonly property string pause: _box(6.5, 5, 3.2, 14, 0.8) + _box(14.3, 5, 3.2, 14, 0.8)
    readonly property string stop: _box(6, 6, 12, 12, 2)
    readonly property string replay: "M4.3 8.5A8.5 8.5 0 1 1 3.8 14.2 M3.8 4V8.8H8.6"
    readonly property string music: _circle(6.5, 17.5, 2.7) + _circle(16.8, 15.5, 2.7) + "M9.2 17.5V5.8L19.5 3.8V15.5"
    readonly property string eye: "M2.5 12C7 3.7 17 3.7 21.5 12C17 20.3 7 20.3 2.5 12Z" + _circle(12, 12, 2.8)

    // Security and payment
    readonly property string lock: _padlock + "M8 10.5V7.3A4 4 0 0 1 16 7.3V10.5"
    readonly property string unlock: _padlock + "M8 10.5V7.3A4 4 0 0 1 15.6 5.5"
    readonly property string key: _circle(8, 15.8, 4.3) + "M11.2 12.6L19.8 4 M17 6.8L20 9.8 M14.3 9.5L16.3 11.5"
    readonly property string light: "M9 17C9 14.3 5.8 13.3 5.8 9.2A6.2 6.2 0 0 1 18.2 9.2C18.2 13.3 15 14.3 15 17Z M10 20.6H14"
    readonly property string lightOff: "M6.3 6.7C4.3 12.5 9 14 9 17H15V15.5 M9 3.8A6.2 6.2 0 0 1 17.4 12.4 M10 20.6H14" + _slash
    readonly property string shield: "M12 3Q15.5 5.5 19.5 5.8V11.5C19.5 16.3 16.3 19.5 12 21.2C7.7 19.5 4.5 16.3 4.5 11.5V5.8Q8.5 5.5 12 3Z"
    readonly property string shieldCheck: shield + "M8.8 12L11.1 14.3 15.3 9.8"
    readonly property string card: _box(2.5, 5, 19, 14, 3) + "M2.5 10H21.5 M6.5 15H10"
    readonly property string receipt: "M5.5 3.5H18.5V20.5L15.25 18.8 12 20.5 8.75 18.8 5.5 20.5Z M9 8.5H15 M9 12.5H13"
    readonly property string tag: "M3.5 3.5H11.5L20 12Q21 13.2 20 14.4L14.4 20Q13.2 21 12 20L3.5 11.5Z" + _circle(8, 8, 0.6)

    // Doing things
    readonly property string check: "M5 12.5L9.8 17.3 19 7.3"
    readonly property string plus: minus + "M12 5V19"
    readonly property string minus: "M5 12H19"
    readonly property string search: _circle(10.5, 10.5, 6.8) + "M15.5 15.5L20.5 20.5"
    readonly property string refresh: "M19.7 8.5A8.5 8.5 0 1 0 20.2 14.2 M20.2 4V8.8H15.4"
    readonly property string mail: _box(3, 5, 18, 14, 3) + "M4 7.5L12 13 20 7.5"
    readonly property string edit: "M4 20L5 15.3 15.7 4.6A2.6 2.6 0 0 1 19.4 8.3L8.7 19Z M14 6.5L17.5 10"
    readonly property string trash: "M4 6.5H20 M9 6.5V3.5H15V6.5 M6 6.5L6.8 18.5Q7 20.5 9 20.5H15Q17 20.5 17.2 18.5L18 6.5 M10.2 11V16 M13.8 11V16"
    readonly property string share: _circle(6, 12, 2.6) + _circle(17.5, 5.8, 2.6) + _circle(17.5, 18.2, 2.6) + "M8.4 10.7L15.1 7.1 M8.4 13.3L15.1 16.9"
    readonly property string save: "M12 3.5V15 M7.5 10.5L12 15 16.5 10.5 M4 16V17.5Q4 20.5 7 20.5H17Q20 20.5 20 17.5V16"
    readonly property string copy: _box(8.5, 8.5, 12, 12, 2.5) + "M5 15.3Q3.5 14.8 3.5 13V6Q3.5 3.5 6 3.5H13Q14.8 3.5 15.3 5"
    readonly property string link: "M11 7L12.8 5.2A4.2 4.2 0 0 1 18.8 11.2L17 13 M13 17L11.2 18.8A4.2 4.2 0 0 1 5.2 12.8L7 11 M9.3 14.7L14.7 9.3"
    readonly property string filter: "M4 7H20 M7 12H17 M10 17H14"
    readonly property string select: _box(4, 4, 16, 16, 4) + _tick
    readonly property string star: "M12 3.3L14.7 9 21 9.8 16.4 14.1 17.6 20.3 12 17.2 6.4 20.3 7.6 14.1 3 9.8 9.3 9Z"
    readonly property string chart: "M4 4V20H20 M9 16V12 M13.5 16V7 M18 16V10"

    // Telling how things are
    readonly property string info: _disc + "M12 11.3V16.3" + _dot(12, 7.9)
    readonly property string help: _disc + "M9.4 9.5A2.6 2.6 0 1 1 13.3 11.8Q12 12.5 12 13.5" + _dot(12, 16.7)
    readonly property string warning: "M10.3 4.7Q12 2.3 13.7 4.7L21 17.3Q22.1 20 19.2 20H4.8Q1.9 20 3 17.3Z M12 9V13" + _dot(12, 16.4)
    readonly property string error: _disc + "M12 7.6V12.7" + _dot(12, 16.2)
    readonly property string success: _disc + _tick
    readonly property string spinner: "M12 3A9 9 0 1 1 3 12"

    readonly property string _disc: _circle(12, 12, 9)
    readonly property string _tick: "M8.2 12.3L10.9 15 15.8 9.5"
    readonly property string _slash: "M3.5 3.5L20.5 20.5"
    readonly property string _cone: "M3 9.3H6.8L11.8 5V19L6.8 14.7H3Z"
    readonly property string _padlock: _box(4.8, 10.5, 14.4, 10, 2.8) + "M12 14.5V16.5"
    readonly property string _person: _circle(9, 8.3, 3.6) + "M2.5 20C3 13.3 15 13.3 15.5 20"

    // The glyph of a menu link's icon key; none for an unknown key.
    function byKey(key: string): string {
        const charge = /^Battery(\d)Icon$/.exec(key)
        if (charge)
            return _charged(Number(charge[1]))
        return {
            AccountIcon: user,
            ChimeIcon: chime,
            CloudRecordingIcon: cloud,
            DeviceSettingsIcon: settings,
            DevicesClosedIcon: devices,
            DevicesOpenIcon: devices,
            DoorbellIcon: doorbell,
            ExternalPowerIcon: plug,
            HelpIcon: help,
            HomeIcon: home,
            LiveViewIcon: liveView,
            LogoutIcon: logout,
            MotionIcon: motion,
            MountoCamIcon: camera,
            PevraNeighborhoodIcon: neighborhood,
            PevraPlusIcon: partners,
            PlusIcon: plus,
            SharedUserIcon: users,
            StoreIcon: store
        }[key] ?? ""
    }

    // The glyph that goes with one of the theme's tones.
    function byTone(tone: int): string {
        return [info, info, success, warning, error][tone]
    }

    // A battery filled to a level from 0 to 9, by strokes so close that they run together.
    function _charged(level) {
        return battery + Array.from({ length: level }, (_, step) => `M${6 + 1.19 * step} 10.5V13.5`).join("")
    }

    function _circle(x, y, radius) {
        const half = `A${radius} ${radius} 0 0 1 `
        return `M${x - radius} ${y}${half}${x + radius} ${y}${half}${x - radius} ${y}Z`
    }

    function _dot(x, y) {
        return `M${x} ${y - 0.1}v0.2`
    }

    function _box(x, y, width, height, radius) {
        const corner = (dx, dy) => `a${radius} ${radius} 0 0 1 ${dx * radius} ${dy * radius}`
        return `M${x + radius} ${y}H${x + width - radius}${corner(1, 1)}V${y + height - radius}${corner(-1, 1)}`
            + `H${x + radius}${corner(-1, -1)}V${y + radius}${corner(1, -1)}Z`
    }

    function _gear() {
        const tooth = [[-20, 6.8], [-12, 9.3], [12, 9.3], [20, 6.8]]
        let path = "M"
        for (let middle = 30; middle < 360; middle += 60) {
            for (const [offset, radius] of tooth) {
                const angle = (middle + offset) * Math.PI / 180
                path += `${12 + radius * Math.cos(angle)} ${12 + radius * Math.sin(angle)} `
            }
        }
        return path + "Z"
    }
}
