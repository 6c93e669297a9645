import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("CloudRecordingPage_Title")

    FormColumn {
        anchors.fill: parent
        visible: !vm.Devices.IsEmpty

        Heading { text: Resources.Text("BeginSubscriptionPage_Heading") }
        IntroText {
            text: Resources.Text("BeginSubscriptionPage_Intro")
        }
        BillingDeviceList { model: vm.Devices }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Continue")
            command: vm.Continue
        }
    }
    EmptyState {
        anchors.fill: parent
        visible: vm.Devices.IsEmpty
        glyph: Icons.cloud
        title: Resources.Text("CloudRecordingPage_No_devices")
        text: Resources.Text("BeginSubscriptionPage_No_devices_hint")
        actionText: Resources.Text("RecordingPage_Home")
        command: Navigator.Home
    }
}
