import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// Serves the device's settings and the set-up wizard alike.
SetupPage {
    readonly property bool inWizard: vm.Progress > 0

    title: inWizard ? Resources.Text("SetupPage_Title") : Resources.Text("DeviceLocationPage_Title")
    busy: vm.IsSearching
    question: Resources.Text("DeviceLocationPage_Question")
    explanation: isNarrow ? "" : Resources.Text("DeviceLocationPage_Explanation")

    FormField {
        label: Resources.Text("DeviceLocationPage_Address")
        placeholderText: Resources.Text("DeviceLocationPage_Placeholder")
        feedback: vm.SearchError ? Resources.Text("DeviceLocationPage_SearchError") : ""
        text: vm.Address
        submitCommand: vm.Search
        onTextEdited: {
            vm.Address = text
            vm.Search.Execute()
        }

        FocusControl {}
    }
    MapView {
        objectName: "myMap"
        implicitHeight: isNarrow ? 120 : vm.Locations.Count > 2 ? 150 : 240
        centre: vm.QueryHint
        hasPin: vm.HasPosition
    }
    ColumnLayout {
        visible: vm.HaveResults
        spacing: Theme.spaceS

        Repeater {
            model: vm.Locations

            ChoiceCard {
                required property var modelData

                verticalPadding: Theme.spaceS
                text: modelData.DisplayLine1
                subtitle: modelData.DisplayLine2
                checked: vm.SelectedLocation === modelData
                command: vm.Select
                commandParameter: modelData
            }
        }
    }

    footer: PrimaryButton {
        text: Resources.Text("DeviceLocationPage_Take")
        busy: vm.IsSaving
        command: vm.ChangeAddress
    }
}
