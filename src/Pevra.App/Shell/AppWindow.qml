import QtQuick
import QtQuick.Controls.Universal
import Pevra.App
import Pevra.Controls

ApplicationWindow {
    width: 1180
    height: 760
    minimumWidth: LiveDimensions.MinWidth
    minimumHeight: LiveDimensions.MinHeight
    title: ApplicationView.Title || "Pevra"
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Universal.accent: Theme.accent

    PageFrame {
        id: rootFrame
        anchors.fill: parent
        focus: true
    }

    NavigationInput {
        anchors.fill: parent
        navigationHelper: rootFrame.CurrentPage?.navigationHelper ?? null
    }

    Loader {
        active: WebAuthenticationBroker.IsOpen
        source: "AuthenticationSheet.qml"
    }

    Loader {
        active: DialogQueue.IsOpen
        source: "MessageDialogView.qml"
    }

    // A call's name and controls are drawn into layers. The first layer that draws text, discs, icons and backings
    // makes the software renderer prepare its drawing into textures, which held the window for some 150 ms as the first
    // call's page came; so a layer of the same kinds is drawn once, out of sight, while the window is idle after start.
    Loader {
        id: layerWarmUp

        active: false
        sourceComponent: Item {
            x: -width
            enabled: false
            width: 160
            height: 120
            layer.enabled: true

            TextBacking { width: 120; height: 24 }
            LineText {
                text: "Aa"
                font.pixelSize: Theme.fontHeading
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            Rectangle {
                y: 30
                width: 40
                height: 40
                radius: 20
                opacity: Theme.disabledOpacity
                color: Theme.stageControl
                border.width: 2
                border.color: Theme.stage

                Icon {
                    anchors.centerIn: parent
                    size: 20
                    glyph: Icons.bell
                    color: Theme.stageText
                }
            }
            Caption {
                y: 80
                text: "Aa"
                font.weight: Font.Medium
                Accessible.ignored: true
            }
        }
    }
    Timer {
        interval: 2000
        running: true
        onTriggered: {
            layerWarmUp.active = !layerWarmUp.active
            if (layerWarmUp.active)
                restart()
        }
    }
}
