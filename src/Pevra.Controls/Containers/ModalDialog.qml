import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.Controls

// A question or a message above the dimmed window. Its children stand between the text and the buttons.
T.Popup {
    id: dialog

    default property alias content: body.content
    property alias buttons: buttonGrid.data
    property string title
    property string text

    // Escape was pressed; the dialog closes.
    signal dismissed

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(Theme.formWidth, (parent?.width ?? 0) - 2 * Theme.spaceL)
    height: Math.min(implicitContentHeight, (parent?.height ?? 0) - 2 * Theme.spaceL)
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: Sheet { radius: Theme.radiusL }
    T.Overlay.modal: Rectangle { color: Theme.scrim }

    // The button that its markup gives the focus has it, with its ring, so that Return answers at once.
    onOpened: {
        const focused = contentItem.Window.activeFocusItem
        if (focused && focused !== contentItem && "focusReason" in focused)
            focused.focusReason = Qt.TabFocusReason
    }

    // A scope of its own, in which a button can take the focus.
    contentItem: FocusScope {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title || dialog.text

        Keys.onEscapePressed: {
            dialog.close()
            dialog.dismissed()
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: 0

            FormColumn {
                id: body

                padding: Theme.spaceXL
                spacing: Theme.spaceM

                Title {
                    visible: text !== ""
                    text: dialog.title
                }

                BodyText {
                    visible: text !== ""
                    text: dialog.text
                    color: dialog.title === "" ? Theme.text : Theme.textMuted
                    lineHeight: 1.15
                }
            }

            GridLayout {
                id: buttonGrid

                readonly property real widthInOneRow: Array.from(children).reduce(
                    (sum, button) => sum + (button.implicitWidth > 0 ? button.implicitWidth + columnSpacing : 0), 0)

                Layout.margins: Theme.spaceXL
                Layout.topMargin: 0
                Layout.fillHeight: false
                flow: widthInOneRow > dialog.width - 2 * Theme.spaceXL ? GridLayout.TopToBottom : GridLayout.LeftToRight
                columnSpacing: Theme.spaceS
                rowSpacing: Theme.spaceS
            }
        }
    }
}
