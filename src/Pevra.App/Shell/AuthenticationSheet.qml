import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.App
import Pevra.Controls

// Another service's consent page, under the name of its host.
T.Popup {
    parent: T.Overlay.overlay
    x: Math.round(((parent?.width ?? 0) - width) / 2)
    y: Math.round(((parent?.height ?? 0) - height) / 2)
    width: Math.min(560, (parent?.width ?? 0) - 2 * Theme.spaceS)
    height: Math.min(640, (parent?.height ?? 0) - 2 * Theme.spaceS)
    padding: Theme.spaceS
    visible: true
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: Sheet { radius: Theme.radiusL }
    T.Overlay.modal: Rectangle { color: Theme.scrim }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: host.text

        Shortcut {
            sequence: "Escape"
            onActivated: WebAuthenticationBroker.Cancel.Execute()
        }
        RowLayout {
            Layout.leftMargin: Theme.spaceM

            LineText {
                id: host

                text: new URL(WebAuthenticationBroker.StartAddress).hostname
                color: Theme.textMuted
            }
            Spinner { visible: web.loading }
            IconButton {
                glyph: Icons.close
                text: Resources.Text("PevraCodeString_Close")
                command: WebAuthenticationBroker.Cancel
            }
        }
        WebView {
            id: web
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            address: WebAuthenticationBroker.StartAddress
            endAddress: WebAuthenticationBroker.EndAddress
            onReached: address => WebAuthenticationBroker.Complete.Execute(address)
            onFailed: WebAuthenticationBroker.Fail.Execute()
        }
    }
}
