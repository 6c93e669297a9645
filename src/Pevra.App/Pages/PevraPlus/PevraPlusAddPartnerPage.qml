import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraPlusAddPartnerPage_Title")

    FormColumn {
        anchors.fill: parent
        visible: !vm.NoPartnersAvailable

        IntroText {
            text: Resources.Text("PevraPlusWelcomePage_Intro")
        }
        PartnerList {
            model: vm.Partners
            command: vm.SelectedPartnerChanged
            marksLinked: true
        }
    }
    EmptyState {
        anchors.fill: parent
        visible: vm.NoPartnersAvailable
        glyph: Icons.partners
        title: Resources.Text("PevraPlusAddPartnerPage_Empty")
    }
}
