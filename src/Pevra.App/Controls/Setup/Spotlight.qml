import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// A drawing on a soft disc, at the head of a wizard page.
Rectangle {
    property alias address: picture.address
    property int size: 176
    readonly property int drawingSize: Math.round(size * 0.78)

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.accentSoft

    Picture {
        id: picture

        anchors.centerIn: parent
        size: parent.drawingSize
    }
}
