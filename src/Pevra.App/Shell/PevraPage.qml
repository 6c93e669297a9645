import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The base of every page: a title bar over the content. `vm` is the page's view model.
PageBase {
    id: page

    property string title
    // Shows progress under the title bar.
    property bool busy
    // False for a page that draws to its edges, such as a call or a host of other pages.
    property bool hasTitleBar: true
    property color color: Theme.background
    // Buttons at the end of the title bar.
    property alias actions: titleBar.actions
    default property alias content: contentArea.data

    onLoaded: vm?.Load?.Execute()

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        color: page.color
    }

    TitleBar {
        id: titleBar
        z: 1
        width: parent.width
        visible: page.hasTitleBar
        title: page.title
        busy: page.busy
        menuCommand: page.frame.CanGoBack ? null : page.frame.menuCommand ?? null
        hasBackButton: ApplicationView.IsBackButtonVisible && !page.frame.isModal
    }

    FocusScope {
        id: contentArea
        anchors.fill: parent
        anchors.topMargin: page.hasTitleBar ? titleBar.height : 0
        clip: true
        focus: true
    }
}
