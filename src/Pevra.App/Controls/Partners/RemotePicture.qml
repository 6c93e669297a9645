import QtQuick
import Pevra.App
import Pevra.Controls

// A partner's own picture, with a drawing of ours in its place until it is there.
Item {
    property alias address: remote.address
    property int size: 48

    implicitWidth: size
    implicitHeight: size
    // A slide's words are drawn in the picture.
    Accessible.role: Accessible.Graphic
    Accessible.name: remote.Words
    Accessible.ignored: remote.Words === ""

    RemoteImage { id: remote }
    IconDisc {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        size: Math.min(parent.width, parent.height, 96)
        glyph: Icons.partners
    }
    Image {
        id: image
        anchors.fill: parent
        source: remote.DataUrl
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
