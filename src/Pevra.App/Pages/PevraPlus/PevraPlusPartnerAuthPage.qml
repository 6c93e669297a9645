import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraPlusAddPartnerPage_Title")
    busy: vm.IsAuthorizing

    FormColumn {
        anchors.fill: parent
        centered: true

        PartnerHeader {
            partner: vm.SelectedPartner
            text: Resources.Text(vm.IsAuthorizing ? "PevraPlusPartnerAuthPage_Waiting" : "PevraPlusPartnerAuthPage_Ended")
        }
        PrimaryButton {
            visible: !vm.IsAuthorizing
            text: Resources.Text("PevraCodeString_Try_again")
            command: vm.Load
        }
        SecondaryButton {
            text: Resources.Text("PevraCodeString_Cancel")
            command: vm.Back
        }
    }
}
