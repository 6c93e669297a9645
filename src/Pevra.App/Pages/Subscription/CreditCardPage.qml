import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    title: Resources.Text("CreditCardPage_Title")

    FormColumn {
        anchors.fill: parent

        FormField {
            label: Resources.Text("CreditCardPage_CardNumber")
            text: vm.CardNumber
            onTextEdited: vm.CardNumber = text
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData

            FocusControl {}
        }
        RowLayout {
            spacing: Theme.spaceM

            ComboField {
                label: Resources.Text("CreditCardPage_Month")
                model: Array.from({ length: 12 }, (_, month) => String(month + 1).padStart(2, "0"))
                value: String(vm.ExpirationMonth).padStart(2, "0")
                onActivated: vm.ExpirationMonth = Number(currentText)
            }
            ComboField {
                label: Resources.Text("CreditCardPage_Year")
                value: String(vm.ExpirationYear)
                onActivated: vm.ExpirationYear = Number(currentText)
                // From the year first shown, so that choosing one does not move the list.
                Component.onCompleted: model = Array.from({ length: 20 }, (_, ahead) => String(vm.ExpirationYear + ahead))
            }
            FormField {
                label: Resources.Text("CreditCardPage_Cvv")
                text: vm.Cvv
                onTextEdited: vm.Cvv = text
                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData
            }
        }
        FormField {
            label: Resources.Text("CreditCardPage_Name")
            text: vm.Name
            onTextEdited: vm.Name = text
        }
        FormField {
            label: Resources.Text("CreditCardPage_Address")
            text: vm.Address
            onTextEdited: vm.Address = text
        }
        FormField {
            label: Resources.Text("CreditCardPage_City")
            text: vm.City
            onTextEdited: vm.City = text
        }
        RowLayout {
            spacing: Theme.spaceM

            ComboField {
                label: Resources.Text("CreditCardPage_State")
                model: locations.States
                value: vm.State
                onActivated: vm.State = currentText

                Locations { id: locations }
            }
            FormField {
                label: Resources.Text("CreditCardPage_Zip")
                text: vm.Zip
                onTextEdited: vm.Zip = text
                submitCommand: vm.Continue
            }
        }
        FeedbackText { text: vm.Feedback }
        PrimaryButton {
            glyph: Icons.lock
            text: vm.SummaryAmount ? Resources.Text("CreditCardPage_Subscribe", vm.SummaryAmount)
                                   : Resources.Text("CreditCardPage_Save")
            busy: vm.IsProcessing
            command: vm.Continue
        }
        Caption {
            horizontalAlignment: Text.AlignHCenter
            text: Resources.Text("CreditCardPage_Privacy")
        }
    }
}
