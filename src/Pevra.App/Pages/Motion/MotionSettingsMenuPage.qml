import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Motion_Settings")

    FormColumn {
        anchors.fill: parent

        RowGroup {
            ListRow {
                glyph: Icons.zones
                text: Resources.Text("PevraMenu_Motion_Zones_and_Range")
                subtitle: Resources.Text("MotionSettingsMenuPage_Zones_hint")
                command: vm.ZonesAndRange
            }
            ListRow {
                glyph: Icons.bell
                text: Resources.Text("PevraMenu_Smart_Alert")
                subtitle: Resources.Text("MotionSettingsMenuPage_Smart_Alert_hint")
                command: vm.SmartAlert
            }
        }
        RowGroup {
            ListRow {
                glyph: Icons.play
                lines: 2
                text: Resources.Text("PevraMenu_Motion_Tutorial")
                command: vm.Tutorial
            }
        }
    }
}
