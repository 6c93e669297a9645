import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Pevra_Plus")

    FormColumn {
        anchors.fill: parent
        visible: vm.HasAuthorizedPartners

        SectionHeader { text: Resources.Text("PevraPlusWelcomePage_Linked") }
        PartnerList {
            model: vm.AuthorizedPartners
            command: vm.SelectedPartnerChanged
        }
        PrimaryButton {
            text: Resources.Text("PevraPlusAddPartnerPage_Title")
            command: vm.AddPartner
        }
    }
    EmptyState {
        anchors.fill: parent
        visible: vm.NoAuthorizedPartners
        glyph: Icons.partners
        title: Resources.Text("PevraPlusWelcomePage_Empty")
        text: Resources.Text("PevraPlusWelcomePage_Intro")
        actionText: Resources.Text("PevraPlusAddPartnerPage_Title")
        primary: true
        command: vm.AddPartner
    }
    LoadingState {
        anchors.fill: parent
        visible: !vm.HasAuthorizedPartners && !vm.NoAuthorizedPartners
        text: Resources.Text("WaitPage_Waiting")
    }
}
