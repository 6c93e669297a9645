import QtQuick
import Pevra.App
import Pevra.Controls

// Where a device is installed, as a row that leads to the address page.
ListRow {
    property string address

    glyph: Icons.location
    text: Resources.Text("DeviceLocationPage_Title")
    subtitle: address || Resources.Text("DeviceSettingsPage_No_address")
    lines: 3
}
