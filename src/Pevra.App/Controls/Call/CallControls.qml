import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The switches and the answer of a call: side by side, or in two rows where they do not fit.
GridLayout {
    id: controls

    required property QtObject vm
    property bool narrow

    columns: narrow ? 1 : 2
    columnSpacing: 2 * Theme.spaceXL
    rowSpacing: Theme.spaceXL

    component CallSwitch: CallButton {
        property bool isOn

        fill: isOn ? Theme.stageText : Theme.stageControl
        color: isOn ? Theme.stage : Theme.stageText
        rim: isOn ? Theme.stage : "transparent"
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
        spacing: Theme.spaceL

        // Each says what the media does, and cannot be used where no device could carry its sound.
        CallSwitch {
            objectName: "microphone"
            enabled: controls.vm.IsAccepted && controls.vm.CanUseMic
            isOn: !controls.vm.IsMicMuted
            glyph: isOn ? Icons.microphone : Icons.microphoneOff
            text: Resources.Text(controls.vm.MicCaption)
            Accessible.description: Resources.Text(controls.vm.MicState)
            command: controls.vm.ToggleMicMute
        }
        CallSwitch {
            objectName: "speaker"
            enabled: controls.vm.CanUseSpeaker
            isOn: !controls.vm.IsSpeakerMuted
            glyph: isOn ? Icons.speaker : Icons.speakerOff
            text: Resources.Text(controls.vm.SpeakerCaption)
            Accessible.description: Resources.Text(controls.vm.SpeakerState)
            command: controls.vm.ToggleSpeakerMute
        }
        CallSwitch {
            isOn: controls.vm.IsZoomedIn
            glyph: isOn ? Icons.zoomOut : Icons.zoomIn
            text: Resources.Text("DingSessionPage_Zoom")
            command: controls.vm.ToggleZoom
        }
    }

    // Neither takes the focus by itself: a key meant for another page must not open the microphone.
    RowLayout {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
        spacing: Theme.spaceXL

        CallButton {
            readonly property bool declines: !controls.vm.IsAccepted && !controls.vm.IsOnDemand

            size: 72
            fill: Theme.stageDanger
            glyph: Icons.hangUp
            text: Resources.Text(declines ? "DingSessionPage_Decline" : "DingSessionPage_HangUp")
            command: controls.vm.IsAccepted ? controls.vm.Hangup : controls.vm.Deny
        }
        CallButton {
            // It fades before it gives up its place, so that a double click cannot land on "Hang up". It fades whole:
            // its disc does not dim first.
            size: 72
            enabled: !controls.vm.IsAccepted
            visible: enabled || leaving.running
            opacity: enabled ? 1 : 0
            dimming: 1
            fill: Theme.stageSuccess
            // A live view is already open both ways but for the microphone.
            glyph: controls.vm.IsOnDemand ? Icons.microphone : Icons.phone
            text: Resources.Text(controls.vm.IsOnDemand ? "DingSessionPage_Talk" : "DingSessionPage_Answer")
            command: controls.vm.Accept

            Behavior on opacity {
                NumberAnimation {
                    id: leaving
                    duration: 4 * Theme.quick
                }
            }
        }
    }
}
