import QtQuick
import Pevra.App
import Pevra.Controls

// The oldest of the waiting message dialogs.
ModalDialog {
    visible: DialogQueue.IsOpen
    title: DialogQueue.Title
    text: DialogQueue.Content
    onDismissed: {
        DialogQueue.Choose.Execute(DialogQueue.Commands.length - 1)
        if (DialogQueue.IsOpen)
            open()
    }

    buttons: [
        Repeater {
            model: DialogQueue.Commands.slice(1).reverse()

            SecondaryButton {
                required property string modelData
                required property int index

                text: modelData
                command: DialogQueue.Choose
                commandParameter: DialogQueue.Commands.length - 1 - index
            }
        },
        PrimaryButton {
            text: DialogQueue.Commands[0]
            command: DialogQueue.Choose
            commandParameter: 0
            focus: true
        }
    ]
}
