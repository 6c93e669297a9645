import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("PaymentMethodsPage_Title")
    busy: vm.IsLoading

    FormColumn {
        anchors.fill: parent
        visible: !vm.CreditCards.IsEmpty

        Repeater {
            model: vm.CreditCards

            RowGroup {
                id: card

                required property var modelData
                readonly property bool isEdited: vm.EditCardMode && vm.SelectedCard === modelData

                ListRow {
                    glyph: Icons.card
                    text: card.modelData.CardType + " " + card.modelData.DisplayNumber
                    subtitle: Resources.Text("PaymentMethodsPage_Expires", card.modelData.DisplayExpiry)
                    chevron: !card.isEdited
                    command: card.isEdited ? vm.CancelEdit : vm.EditCard
                    commandParameter: card.modelData.Id

                    Badge {
                        visible: card.modelData.IsDefault
                        tone: Theme.Success
                        text: Resources.Text("PaymentMethodsPage_Default")
                    }
                }
                RowLayout {
                    Layout.bottomMargin: Theme.spaceS
                    visible: card.isEdited

                    SecondaryButton {
                        visible: !card.modelData.IsDefault
                        text: Resources.Text("PaymentMethodsPage_Make_default")
                        command: vm.MakeDefault
                        commandParameter: card.modelData.Id
                    }
                    DangerButton {
                        text: Resources.Text("PaymentMethodsPage_Remove")
                        command: vm.RemoveCard
                        commandParameter: card.modelData.Id
                    }
                }
            }
        }
        PrimaryButton {
            text: Resources.Text("PaymentMethodsPage_Add")
            command: vm.AddCard
        }
    }
    EmptyState {
        anchors.fill: parent
        visible: vm.NoCards
        glyph: Icons.card
        title: Resources.Text("PaymentMethodsPage_No_cards")
        actionText: Resources.Text("PaymentMethodsPage_Add")
        primary: true
        command: vm.AddCard
    }
}
