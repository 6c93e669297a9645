import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Pevra_Plus")

    FormColumn {
        anchors.fill: parent
        centered: true

        PartnerHeader {
            partner: vm.SelectedPartner
            heading: Resources.Text("PevraPlusPartnerSuccessPage_Heading", vm.SelectedPartner?.Name ?? "")
            text: Resources.Text("PevraPlusPartnerSuccessPage_Next")
        }
        PrimaryButton {
            text: Resources.Text("PevraPlusPartnerSuccessPage_Settings")
            command: vm.IntegrationSettings
        }
        SecondaryButton {
            text: Resources.Text("RecordingPage_Home")
            command: vm.DeviceList
        }
    }
}
