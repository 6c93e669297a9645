import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The ground in front of a device, seen from above: five wedges around a centre, each a switch.
Item {
    id: fan

    // Whether each zone is on: the wedges from the left, then the centre.
    required property var zones
    // How far the wedges reach, from 0 (the centre's edge) to 1 (the rim).
    required property real range
    property alias picture: device.address
    // Takes the number of the zone that was chosen.
    required property QtObject command

    readonly property int wedgeCount: 5
    readonly property real radius: width / 2
    readonly property real centreRadius: 0.17 * width

    objectName: "ZoneFan"
    Layout.fillWidth: true
    Layout.preferredHeight: Math.round(radius + 0.7 * device.size)

    Repeater {
        model: fan.wedgeCount + 1

        ZoneSector {
            required property int index
            readonly property bool isCentre: index === fan.wedgeCount

            origin: Qt.point(fan.radius, fan.radius)
            innerRadius: isCentre ? 0 : fan.centreRadius
            outerRadius: isCentre ? fan.centreRadius : fan.radius - 2
            reach: isCentre ? 1 : fan.range
            startAngle: isCentre ? 180 : 180 + index * sweepAngle
            sweepAngle: isCentre ? 180 : 180 / fan.wedgeCount
            text: isCentre ? Resources.Text("MotionZonesPage_Centre") : Resources.Text("MotionZones_Zone").replace("{0}", index + 1)
            isOn: fan.zones[index]
            command: fan.command
            commandParameter: index + 1
        }
    }

    Picture {
        id: device
        size: Math.round(Math.max(56, 0.14 * fan.width))
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }
}
