import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// Running text, and the base of every label. Markup in the text is shown, never obeyed.
T.Label {
    // Assistive tools read it as a heading.
    property bool heading

    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    Component.onCompleted: NestedLayouts.Refresh(this)
}
