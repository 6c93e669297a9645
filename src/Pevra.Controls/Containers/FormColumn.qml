import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// The body of a page: a centred column that scrolls, and keeps the focused control in view.
Flickable {
    id: form

    default property alias content: column.data
    property int maximumWidth: Theme.formWidth
    // Whether a column shorter than the page stands in the middle of it.
    property bool centered
    property int padding: width < Theme.narrowWidth ? Theme.spaceL : Theme.spaceXL
    property alias spacing: column.spacing

    readonly property Item _focused: Window.activeFocusItem

    function _holds(item) {
        return item !== null && (item === column || _holds(item.parent))
    }

    function _scrollTo(y) {
        contentY = Math.max(0, Math.min(y, contentHeight - height))
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + 2 * padding
    clip: true
    pixelAligned: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ThinScrollBar {}

    on_FocusedChanged: {
        // Scrolling under a pressed button would move it away from the pointer.
        if (!_holds(_focused) || _focused.focusReason === Qt.MouseFocusReason)
            return
        const top = _focused.mapToItem(contentItem, 0, 0).y
        _scrollTo(Math.min(top - padding, Math.max(contentY, top + _focused.height + padding - height)))
    }

    Keys.onPressed: event => {
        const steps = { [Qt.Key_Up]: -0.1, [Qt.Key_Down]: 0.1, [Qt.Key_PageUp]: -0.9, [Qt.Key_PageDown]: 0.9 }
        event.accepted = event.key in steps
        if (event.accepted)
            _scrollTo(contentY + steps[event.key] * height)
    }

    ColumnLayout {
        id: column

        x: Math.round((form.width - width) / 2)
        y: form.padding + (form.centered ? Math.max(0, Math.round((form.height - form.contentHeight) / 2)) : 0)
        width: form.width > 0 ? Math.min(form.maximumWidth, form.width - 2 * form.padding) : form.maximumWidth
        spacing: Theme.spaceL
    }
}
