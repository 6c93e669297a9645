import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// Things to do, numbered, on a card.
Card {
    id: card

    property var steps: []

    Repeater {
        model: card.steps

        RowLayout {
            required property int index
            required property string modelData

            spacing: Theme.spaceM

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 24
                implicitHeight: 24
                radius: 12
                color: Theme.accentSoft

                LineText {
                    anchors.centerIn: parent
                    text: index + 1
                    color: Theme.accentStrong
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
            }
            BodyText { text: modelData }
        }
    }
}
