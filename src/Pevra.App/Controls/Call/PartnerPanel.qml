import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The linked partners and, once one is picked, its states with their actions.
Card {
    id: panel

    // A PartnerPanelViewModel.
    required property QtObject vm

    Keys.onEscapePressed: vm.ToggleIntegrations.Execute()

    RowLayout {
        LineText {
            text: (panel.vm.PartnerSelected && panel.vm.SelectedPartner?.Name) || Resources.Text("PartnerPanel_Title")
            font.weight: Font.DemiBold
        }
        Spinner { visible: panel.vm.AwaitingPartnerResponse }
        IconButton {
            size: 32
            glyph: Icons.close
            text: Resources.Text("PevraCodeString_Close")
            command: panel.vm.ToggleIntegrations
        }
    }
    PartnerList {
        visible: !panel.vm.PartnerSelected || (panel.vm.SelectedPartnerCommands.IsEmpty && !panel.vm.AwaitingPartnerResponse)
        model: panel.vm.AuthorizedPartners
        command: panel.vm.SelectedPartnerChanged
    }
    Repeater {
        model: panel.vm.SelectedPartnerCommands

        RowLayout {
            id: row

            required property var modelData

            visible: panel.vm.PartnerSelected
            spacing: Theme.spaceM

            Picture {
                address: row.modelData.Image
                size: 44
            }
            ColumnLayout {
                spacing: 0

                LineText {
                    text: row.modelData.Name
                    font.weight: Font.Medium
                }
                Caption {
                    text: row.modelData.CommandError ? Resources.Text("PartnerPanel_Failed") : row.modelData.State
                    color: row.modelData.CommandError ? Theme.danger : Theme.textMuted
                }
            }
            SecondaryButton {
                Layout.fillWidth: false
                Layout.preferredWidth: 104
                visible: !row.modelData.CommandSuccess
                text: row.modelData.ActionName
                busy: row.modelData.AwaitingResponse
                onClicked: row.modelData.AwaitingResponse = true
            }
            Picture {
                visible: row.modelData.CommandSuccess
                address: row.modelData.DoneImage
                size: 28
            }
        }
    }
}
