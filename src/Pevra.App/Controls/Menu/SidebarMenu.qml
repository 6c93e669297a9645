import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.App
import Pevra.Controls

// The links of a PevraAdaptiveViewModelBase, with their names or, when compact, as a rail of icons.
T.Pane {
    id: menu

    required property QtObject vm
    property bool compact
    property alias header: headerSlot.sourceComponent
    property alias footer: footerSlot.sourceComponent

    width: compact ? 68 : 320
    horizontalPadding: Theme.spaceM
    bottomPadding: Theme.spaceM
    Accessible.name: Resources.Text("SidebarMenu_Name")

    background: Rectangle {
        color: Theme.surface

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.border
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spaceM

        RowLayout {
            Layout.preferredHeight: Theme.barHeight
            Layout.fillHeight: false
            spacing: Theme.spaceM

            IconButton {
                size: Theme.controlHeight
                glyph: Icons.menu
                text: Resources.Text(menu.compact ? "SidebarMenu_Open" : "SidebarMenu_Close")
                command: menu.vm.ToggleMenuOpen
                focus: true
            }
            LineText {
                visible: !menu.compact
                text: "Pevra"
                color: Theme.accentStrong
                font.pixelSize: Theme.fontHeading - 2
                font.weight: Font.Bold
                font.letterSpacing: -0.5
            }
        }
        Loader {
            id: headerSlot
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceXS
            visible: !menu.compact
        }
        ListView {
            id: links
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: menu.vm.Links
            // Every link exists, so that the keyboard reaches those that are scrolled away.
            cacheBuffer: 2000
            currentIndex: -1
            spacing: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ThinScrollBar {}

            delegate: Column {
                id: entry

                required property var modelData
                required property int index

                width: links.width
                spacing: links.spacing

                MenuLink {
                    link: entry.modelData
                    compact: menu.compact
                    command: menu.vm.FollowLink
                    onActiveFocusChanged: if (visualFocus) links.positionViewAtIndex(entry.index, ListView.Contain)
                }
                Repeater {
                    model: entry.modelData.IsOpen ? entry.modelData.Items : null

                    MenuLink {
                        required property var modelData

                        link: modelData
                        nested: true
                        compact: menu.compact
                        command: menu.vm.FollowLink
                    }
                }
            }
        }
        Loader {
            id: footerSlot
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceM
            visible: !menu.compact && item !== null
        }
    }
}
