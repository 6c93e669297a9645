import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    title: Resources.Text(vm.DeviceSetupMode ? "SetupPage_Title" : "ChimeLinkedPorchletsPage_Title")
    question: Resources.Text("ChimeLinkedPorchletsPage_Question")
    explanation: Resources.Text("ChimeLinkedPorchletsPage_Explanation")

    ChimeLinkList {
        links: vm.LinkedPorchlets
        loading: vm.IsProcessing
        emptyText: Resources.Text("ChimeLinkedPorchletsPage_Empty")
    }

    footer: PrimaryButton {
        text: Resources.Text(vm.DeviceSetupMode ? "PevraCodeString_Continue" : "PevraCodeString_Save")
        busy: vm.IsSaving
        command: vm.Save
    }
}
