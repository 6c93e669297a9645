import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// A card for each LinkedPorchletModel, with what the chime sounds for.
ColumnLayout {
    id: list

    required property QtObject links
    property bool loading
    // The rows are chimes, and this is true when the device that they sound for has no button.
    property bool forCamera
    // Rows of other owners cannot be changed.
    property bool ownersOnly
    // Shown when there is nothing to link.
    property string emptyText

    spacing: Theme.spaceM

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        visible: list.loading
    }
    Banner {
        visible: !list.loading && list.links.IsEmpty
        text: list.emptyText
    }
    Repeater {
        model: list.links

        RowGroup {
            id: card

            required property var modelData
            readonly property bool locked: list.ownersOnly && !modelData.IsOwner

            RowLayout {
                Layout.topMargin: Theme.spaceXS
                Layout.bottomMargin: Theme.spaceM
                spacing: Theme.spaceM

                Picture { address: card.modelData.Icon }
                ColumnLayout {
                    spacing: 2

                    LineText {
                        text: card.modelData.Description
                        font.weight: Font.DemiBold
                    }
                    Caption {
                        visible: card.locked
                        text: Resources.Text("ChimeLinkList_Locked", card.modelData.OwnerEmail)
                    }
                }
            }
            Divider {}
            SwitchRow {
                visible: !list.forCamera && !card.modelData.IsMountoCam
                enabled: !card.locked
                text: Resources.Text("ChimeLinkList_Calls")
                checked: card.modelData.CallAlerts
                onToggled: card.modelData.CallAlerts = checked
                Accessible.description: card.modelData.Description
            }
            SwitchRow {
                enabled: !card.locked
                text: Resources.Text("ChimeLinkList_Motion")
                checked: card.modelData.MotionAlerts
                onToggled: card.modelData.MotionAlerts = checked
                Accessible.description: card.modelData.Description
            }
        }
    }
}
