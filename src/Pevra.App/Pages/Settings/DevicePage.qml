import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    hasTitleBar: false

    MenuShell {
        anchors.fill: parent
        focus: true
        vm: page.vm
        onNavigated: page.vm.FrameLoaded.Execute()

        header: RowLayout {
            spacing: Theme.spaceM

            Picture {
                size: 64
                address: page.vm.IconPath
            }
            ColumnLayout {
                spacing: Theme.spaceXS

                LineText {
                    text: page.vm.DeviceName
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                }
                RowLayout {
                    visible: page.vm.BatteryIcon !== ""
                    spacing: 6

                    Icon {
                        glyph: Icons.byKey(page.vm.BatteryIcon)
                        color: Theme.textMuted
                    }
                    Caption { text: page.vm.BatteryPercent }
                }
            }
        }
    }
}
