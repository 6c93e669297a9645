import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: vm.SelectedPartner?.Name ?? ""

    FormColumn {
        anchors.fill: parent
        centered: true

        RemotePicture {
            Layout.fillWidth: true
            Layout.preferredHeight: 320
            address: vm.SelectedSlideUri
        }
        Caption {
            horizontalAlignment: Text.AlignHCenter
            text: Resources.Text("PevraPlusPartnerSlidesPage_Position", vm.Position, vm.SlideCount)
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Continue")
            command: vm.MoveNext
        }
    }
}
