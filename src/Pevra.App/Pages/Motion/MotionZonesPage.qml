import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    title: Resources.Text("PevraMenu_Motion_Zones_and_Range")

    FormColumn {
        anchors.fill: parent
        // The fan is half as high as it is wide, and leaves room for what is below it.
        maximumWidth: Math.max(Theme.formWidth, Math.min(Theme.contentWidth, 2 * (height - 340)))

        IntroText {
            horizontalAlignment: Text.AlignHCenter
            text: Resources.Text("MotionZonesPage_Intro")
        }
        ZoneFan {
            zones: [vm.Zone1, vm.Zone2, vm.Zone3, vm.Zone4, vm.Zone5, vm.Zone6]
            range: Math.min(1, vm.Sensitivity / (vm.MaxSensitivity - vm.MinSensitivity))
            picture: vm.IconPath
            command: vm.MotionZoneTapped
        }
        ColumnLayout {
            Layout.maximumWidth: Theme.formWidth
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceL

            SliderRow {
                label: Resources.Text("MotionZonesPage_Range")
                fromText: Resources.Text("MotionZonesPage_Near")
                toText: Resources.Text("MotionZonesPage_Far")
                valueText: Math.round(value)
                from: vm.MinSensitivity
                to: vm.MaxSensitivity
                stepSize: 1
                snapMode: T.Slider.NoSnap
                value: vm.Sensitivity
                onMoved: vm.SensitivityMoved.Execute(value)
            }
            PrimaryButton {
                text: Resources.Text("PevraCodeString_Save")
                busy: vm.IsSaving
                command: vm.Save
            }
        }
    }
}
