import QtQuick
import QtQuick.Shapes
import Pevra.App
import Pevra.Controls

// One zone of a ZoneFan. The button stands where its label is, but answers to the pointer in all of its sector.
CommandButton {
    id: sector

    // In the fan; angles are degrees, clockwise from the right.
    required property point origin
    required property real innerRadius
    required property real outerRadius
    required property real startAngle
    required property real sweepAngle
    // The share of the sector, from the inside, that is watched while it is on.
    required property real reach
    required property bool isOn

    readonly property real _labelRadius: innerRadius + 0.58 * (outerRadius - innerRadius)
    readonly property real _labelAngle: (startAngle + sweepAngle / 2) * Math.PI / 180

    // The sector out to a radius, in the fan's coordinates.
    component Band: ShapePath {
        id: band

        required property Item zone
        property real radius: zone.outerRadius

        strokeColor: "transparent"
        joinStyle: ShapePath.RoundJoin

        PathSvg { path: band.zone.outline(band.radius) }
    }

    function outline(radius: real): string {
        const at = (r, degrees) => [origin.x + r * Math.cos(degrees * Math.PI / 180),
                                    origin.y + r * Math.sin(degrees * Math.PI / 180)].map(n => n.toFixed(2))
        const end = startAngle + sweepAngle
        return `M ${at(radius, startAngle)} A ${radius} ${radius} 0 0 1 ${at(radius, end)} L ${at(innerRadius, end)} `
             + (innerRadius > 0 ? `A ${innerRadius} ${innerRadius} 0 0 0 ${at(innerRadius, startAngle)} Z` : "Z")
    }

    x: Math.round(origin.x + _labelRadius * Math.cos(_labelAngle) - width / 2)
    y: Math.round(origin.y + _labelRadius * Math.sin(_labelAngle) - height / 2)
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.onToggleAction: clicked()

    containmentMask: QtObject {
        function contains(point: point): bool {
            const dx = sector.x + point.x - sector.origin.x, dy = sector.y + point.y - sector.origin.y
            const radius = Math.hypot(dx, dy), angle = (Math.atan2(dy, dx) * 180 / Math.PI + 360) % 360
            return radius >= sector.innerRadius && radius < sector.outerRadius
                && angle >= sector.startAngle && angle < sector.startAngle + sector.sweepAngle
        }
    }

    contentItem: Badge {
        text: Resources.Text(sector.isOn ? "MotionZoneOn" : "MotionZoneOff")
        tone: sector.isOn ? Theme.Info : Theme.Neutral
        Accessible.ignored: true

        FocusRing {
            visible: sector.visualFocus
            radius: height / 2
        }
    }

    Shape {
        z: -1
        x: -sector.x
        y: -sector.y
        width: 2 * sector.origin.x
        height: sector.origin.y + 2
        layer.enabled: true
        layer.samples: 4

        Band {
            zone: sector
            fillColor: Theme.zoneGround
        }
        Band {
            zone: sector
            radius: sector.innerRadius + sector.reach * (sector.outerRadius - sector.innerRadius)
            fillColor: sector.isOn ? Theme.zoneRange : "transparent"
        }
        Band {
            zone: sector
            fillColor: sector.hovered || sector.visualFocus ? Theme.zoneHover : "transparent"
            strokeColor: Theme.zoneOutline
            strokeWidth: 2
        }
    }
}
