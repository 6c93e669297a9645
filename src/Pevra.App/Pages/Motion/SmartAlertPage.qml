import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PevraMenu_Smart_Alert")

    FormColumn {
        anchors.fill: parent

        IntroText { text: Resources.Text("SmartAlertPage_Intro") }
        Banner {
            visible: vm.PresetCount === 0
            text: Resources.Text("SmartAlertPage_No_presets")
        }
        ColumnLayout {
            spacing: Theme.spaceS

            Repeater {
                model: ["Frequent", "Standard", "Light"]

                ChoiceCard {
                    required property string modelData
                    required property int index

                    text: Resources.Text("SmartAlertPage_" + modelData)
                    subtitle: Resources.Text(`SmartAlertPage_${modelData}_hint`)
                    enabled: index < vm.PresetCount
                    checked: vm["SmartAlert" + modelData]
                    onCheckedChanged: vm["SmartAlert" + modelData] = checked
                }
            }
        }
        PrimaryButton {
            text: Resources.Text("PevraCodeString_Save")
            busy: vm.IsSaving
            command: vm.Save
        }
    }
}
