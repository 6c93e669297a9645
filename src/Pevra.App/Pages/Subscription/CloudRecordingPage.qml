import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    title: Resources.Text("CloudRecordingPage_Title")
    busy: vm.IsLoading

    FormColumn {
        anchors.fill: parent
        visible: vm.IsLoaded

        Banner {
            visible: vm.NoCards
            tone: Theme.Warning
            text: Resources.Text("CloudRecordingPage_No_cards")
        }
        SectionHeader { text: Resources.Text("CloudRecordingPage_Devices") }
        BillingDeviceList { model: vm.Devices }
        Caption {
            visible: vm.Devices.IsEmpty
            text: Resources.Text("CloudRecordingPage_No_devices")
        }
        SectionHeader { text: Resources.Text("CloudRecordingPage_Plan") }
        PlanChooser {
            vm: page.vm
            summary: page.vm.SelectedDeviceCount + " " + page.vm.Device
        }
        RowGroup {
            ListRow {
                glyph: Icons.card
                text: Resources.Text("PaymentMethodsPage_Title")
                command: vm.PaymentMethods
            }
        }
    }
    LoadingState {
        anchors.fill: parent
        visible: !vm.IsLoaded
        text: Resources.Text("WaitPage_Waiting")
    }
}
