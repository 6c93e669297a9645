import QtQuick
import Pevra.App
import Pevra.Controls

SetupPage {
    // Each preset is the name of its button and the key of its text.
    readonly property var presets: vm.IsChimeSetup
        ? [["BtnSetupUpstairs", "Upstairs"], ["BtnSetupDownstairs", "Downstairs"], ["BtnSetupHallway", "Hallway"]]
        : vm.IsMountoCamSetup
        ? [["BtnSetupBackYard", "BackYard"], ["BtnSetupFront", "Front"], ["BtnSetupSide", "Side"]]
        : ["FrontDoor", "BackDoor", "Office"].map(key => ["BtnSetupName" + key + (vm.IsHwbv1Setup ? "2" : ""), key])

    question: Resources.Text("DeviceNamePage_Question")
    explanation: Resources.Text("DeviceNamePage_Explanation")
    illustration: Spotlight {
        visible: !(isNarrow && vm.IsCustomName)
        address: devicePicture
        size: pictureSize
    }

    RowGroup {
        Repeater {
            model: presets

            ListRow {
                required property var modelData

                objectName: modelData[0]
                text: Resources.Text("DeviceNamePage_" + modelData[1])
                command: vm.Continue
                commandParameter: text
            }
        }
        ListRow {
            text: Resources.Text("DeviceNamePage_Custom")
            chevron: false
            command: vm.CustomName

            Icon {
                size: 18
                glyph: vm.IsCustomName ? Icons.chevronUp : Icons.edit
                color: Theme.textDisabled
            }
        }
    }
    FormField {
        visible: vm.IsCustomName
        label: Resources.Text("DeviceNamePage_Name")
        text: vm.Name
        onTextEdited: vm.Name = text
        submitCommand: vm.Continue

        FocusControl { when: vm.IsCustomName }
    }
    PrimaryButton {
        visible: vm.IsCustomName
        text: Resources.Text("PevraCodeString_Continue")
        command: vm.Continue
    }
}
