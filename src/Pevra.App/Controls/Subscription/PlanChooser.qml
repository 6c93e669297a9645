import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The plans on offer, and what the chosen one comes to.
ColumnLayout {
    id: chooser

    // A view model with Plans, SelectedPlan, PlanSelected and SummaryAmount.
    required property QtObject vm
    // What the total is for.
    property string summary

    spacing: Theme.spaceS

    Repeater {
        model: chooser.vm.Plans

        ChoiceCard {
            required property var modelData

            text: modelData.Name
            subtitle: modelData.Description
            checked: chooser.vm.SelectedPlan === modelData
            command: chooser.vm.PlanSelected
            commandParameter: modelData
        }
    }
    Caption {
        visible: chooser.vm.Plans.IsEmpty
        text: Resources.Text("PlanChooser_No_plans")
    }
    ValueRow {
        label: chooser.summary
        value: chooser.vm.SummaryAmount
    }
}
