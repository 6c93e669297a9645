import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// What a form that stands on its own is for, above its fields: a picture, a heading and a sentence, centred.
ColumnLayout {
    property alias picture: drawing.address
    property alias title: heading.text
    property alias text: intro.text

    Layout.fillWidth: true
    Layout.bottomMargin: Theme.spaceXS
    spacing: Theme.spaceS

    Picture {
        id: drawing
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spaceXS
        visible: address !== ""
        size: 56
    }
    Heading {
        id: heading
        horizontalAlignment: Text.AlignHCenter
    }
    IntroText {
        id: intro
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }
}
