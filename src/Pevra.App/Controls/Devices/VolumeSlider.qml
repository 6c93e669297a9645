import QtQuick
import Pevra.App
import Pevra.Controls

// The volume of a doorbell or a chime.
SliderRow {
    label: Resources.Text("DeviceSettingsPage_Volume")
    valueText: value > 0 ? value.toFixed(0) : Resources.Text("DeviceSettingsPage_Silent")
    to: 10
    stepSize: 1
}
