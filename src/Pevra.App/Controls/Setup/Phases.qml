import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The phases of a wait, ticked off one by one. Assistive tools read each as a list item, checked once it is done.
Card {
    id: card

    property var phases: []
    property int done
    // The first phase that is not done has failed.
    property bool failed

    Repeater {
        model: card.phases

        RowLayout {
            id: phase

            required property int index
            required property string modelData
            readonly property bool isDone: index < card.done
            readonly property bool isAhead: index > card.done

            spacing: Theme.spaceM
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData
            Accessible.checkable: true
            Accessible.checked: isDone
            Accessible.description: isDone ? "" : isAhead ? Resources.Text("Phases_Ahead")
                                          : card.failed ? Resources.Text("Phases_Failed") : Resources.Text("Phases_Busy")

            Spinner {
                id: spinner

                Layout.alignment: Qt.AlignTop
                visible: !phase.isDone && !phase.isAhead && !card.failed
                size: 22
            }
            Icon {
                Layout.alignment: Qt.AlignTop
                visible: !spinner.visible
                size: 22
                glyph: phase.isDone ? Icons.success : phase.isAhead ? Icons.clock : Icons.error
                color: phase.isDone ? Theme.success : phase.isAhead ? Theme.textDisabled : Theme.danger
            }
            BodyText {
                text: phase.modelData
                color: phase.isAhead ? Theme.textMuted : Theme.text
                Accessible.ignored: true
            }
        }
    }
}
