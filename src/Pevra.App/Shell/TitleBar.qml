import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

Rectangle {
    id: bar

    property string title
    property bool busy
    property bool hasBackButton
    // Opens a side menu that has no room of its own.
    property QtObject menuCommand
    property alias actions: actionRow.data

    readonly property color foreground: ApplicationView.TitleBarForeground.valid ? ApplicationView.TitleBarForeground
                                                                                 : Theme.text

    height: Theme.barHeight
    color: ApplicationView.TitleBarBackground.valid ? ApplicationView.TitleBarBackground : Theme.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.hasBackButton || bar.menuCommand ? Theme.spaceS : Theme.spaceXL
        anchors.rightMargin: Theme.spaceM
        spacing: Theme.spaceS

        IconButton {
            visible: bar.hasBackButton
            glyph: Icons.back
            color: bar.foreground
            text: Resources.Text("PevraCodeString_Back")
            onClicked: ApplicationView.backRequested()
        }
        IconButton {
            visible: bar.menuCommand !== null
            glyph: Icons.menu
            color: bar.foreground
            text: Resources.Text("SidebarMenu_Open")
            command: bar.menuCommand
        }
        LineText {
            text: bar.title
            color: bar.foreground
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            heading: true
            Accessible.ignored: text === ""
        }
        RowLayout {
            id: actionRow
            Layout.fillWidth: false
            spacing: Theme.spaceXS
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
    ProgressLine {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        visible: bar.busy
        indeterminate: true
        label: Resources.Text("WaitPage_Waiting")
    }
}
