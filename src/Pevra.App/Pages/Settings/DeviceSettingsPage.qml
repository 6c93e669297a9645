import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Device_Settings")

    FormColumn {
        anchors.fill: parent

        Card {
            visible: vm.IsOwner
            spacing: Theme.spaceL

            FormField {
                label: Resources.Text("DeviceSettingsPage_Name")
                text: vm.DeviceName
                onTextEdited: vm.DeviceName = text
                submitCommand: vm.Save
            }
            VolumeSlider {
                value: vm.Volume
                onMoved: vm.Volume = Math.round(value)
            }
        }
        Banner {
            visible: !vm.IsOwner
            glyph: Icons.users
            title: vm.DeviceName
            text: Resources.Text("DeviceSettingsPage_Shared")
        }
        RowGroup {
            SwitchRow {
                visible: !vm.IsMountoCam
                glyph: Icons.bell
                text: Resources.Text("DeviceSettingsPage_Call_alerts")
                checked: vm.CallAlerts
                onToggled: vm.CallAlerts = checked
            }
            SwitchRow {
                glyph: Icons.motion
                text: Resources.Text("DeviceSettingsPage_Motion_alerts")
                checked: vm.MotionAlerts
                onToggled: vm.MotionAlerts = checked
            }
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Save")
            busy: vm.IsSaving
            command: vm.Save
        }
        RowGroup {
            Layout.topMargin: Theme.spaceS

            ValueRow {
                visible: !vm.IsHwbv1
                label: Resources.Text("DeviceSettingsPage_Battery")
                value: vm.BatteryLife
            }
            Divider {
                Layout.bottomMargin: Theme.spaceXS
                visible: !vm.IsHwbv1
            }
            AddressRow {
                enabled: vm.IsOwner
                chevron: enabled
                // It is there to be read, also where it leads nowhere.
                opacity: 1
                address: vm.Address
                command: vm.ChangeLocation
            }
            ListRow {
                visible: vm.IsOwner && vm.ShowLiveViewSettings
                glyph: Icons.liveView
                text: Resources.Text("LiveViewSettingsPage_Title")
                command: vm.LiveViewSettings
            }
            ListRow {
                visible: vm.IsOwner && vm.IsHwbv1
                glyph: Icons.music
                text: Resources.Text("DoorbellKitPage_Title")
                command: vm.KitSettings
            }
        }
        DangerButton {
            glyph: Icons.trash
            text: Resources.Text("DeviceSettingsPage_Remove")
            command: vm.Remove
        }
    }
}
