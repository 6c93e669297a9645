import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    title: Resources.Text("CloudRecordingPage_Title")

    FormColumn {
        anchors.fill: parent

        Heading { text: Resources.Text("BillingPlanPage_Heading") }
        PlanChooser {
            vm: page.vm
            summary: page.vm.Summary
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Continue")
            command: vm.Continue
        }
    }
}
