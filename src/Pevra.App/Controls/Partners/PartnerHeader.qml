import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// A partner's logo over a heading and a sentence.
ColumnLayout {
    required property QtObject partner
    property alias heading: headingText.text
    property alias text: explanation.text

    spacing: Theme.spaceM

    RemotePicture {
        Layout.alignment: Qt.AlignHCenter
        address: partner?.Logo ?? ""
        size: 88
    }
    Heading {
        id: headingText
        horizontalAlignment: Text.AlignHCenter
        text: partner?.Name ?? ""
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    IntroText {
        id: explanation
        Layout.bottomMargin: Theme.spaceS
        horizontalAlignment: Text.AlignHCenter
    }
}
