import QtQuick
import Pevra.App
import Pevra.Controls

// A side menu and the inner frame in which its links open. In a wide window the closed menu is a rail of icons; in a
// narrow one it is gone, and the title bar of the inner page has the button that slides it over the page.
FocusScope {
    id: shell

    // A PevraAdaptiveViewModelBase with the command FollowLink.
    required property QtObject vm
    // Above and below the links of the open menu.
    property alias header: menu.header
    property alias footer: menu.footer
    property bool menuHidden

    readonly property bool docked: vm.IsWideLayout && !menuHidden
    readonly property bool covering: vm.IsMenuOpen && !vm.IsWideLayout && !menuHidden

    signal navigated()

    // Within the shell, and with the ring when the keyboard brought the change.
    function _focus(target) {
        const before = Window.activeFocusItem
        const byKeyboard = !!before?.visualFocus
        target.focus = true
        const after = Window.activeFocusItem
        if (byKeyboard && after !== before && after && "focusReason" in after)
            after.focusReason = Qt.TabFocusReason
    }

    // An open menu that the window has become wide enough for stays open beside the page, and keeps the focus.
    onCoveringChanged: if (covering || !(vm.IsWideLayout && !menuHidden && menu.activeFocus)) _focus(covering ? menu : frame)
    // A menu that the window has become too narrow for is gone, and so must be the focus.
    onDockedChanged: if (!docked && !covering) _focus(frame)
    // From anywhere: the page under the open menu is out of reach.
    Keys.onEscapePressed: event => {
        if (covering)
            vm.ToggleMenuOpen.Execute()
        else
            event.accepted = false
    }

    SidebarMenu {
        id: menu

        // How far it has slid over the page, from 0 to 1.
        property real reveal: shell.covering ? 1 : 0

        z: 1
        x: shell.docked ? 0 : Math.round((reveal - 1) * width)
        height: parent.height
        // From the moment it opens, so that the keyboard stays in it while it slides in.
        visible: shell.covering || x > -width
        vm: shell.vm
        compact: shell.docked && !shell.vm.IsMenuOpen

        // Over the page, the menu keeps the keyboard as a dialog does.
        TabFence { enabled: shell.covering }

        Behavior on reveal {
            NumberAnimation {
                duration: Theme.quick
                easing.type: Easing.OutCubic
            }
        }
    }

    PageFrame {
        id: frame

        // For the title bar of the page that shows.
        readonly property QtObject menuCommand: shell.docked || shell.menuHidden ? null : shell.vm.ToggleMenuOpen

        anchors.fill: parent
        anchors.leftMargin: shell.docked ? menu.width : 0
        focus: true
        onNavigated: shell.navigated()
    }

    MouseArea {
        anchors.fill: parent
        visible: shell.covering
        hoverEnabled: true
        onClicked: shell.vm.ToggleMenuOpen.Execute()
        onWheel: wheel => wheel.accepted = true

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }
}
