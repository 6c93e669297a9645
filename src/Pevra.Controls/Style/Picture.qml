import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A packaged drawing, sharp at any size.
Image {
    property string address
    property int size: 48

    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    source: Assets.Resolve(address)
    sourceSize: Qt.size(width, height)
    fillMode: Image.PreserveAspectFit
}
