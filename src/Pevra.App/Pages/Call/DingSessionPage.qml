import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    readonly property bool narrow: width < Theme.narrowWidth
    readonly property int margin: narrow ? Theme.spaceL : Theme.spaceXXL
    readonly property real contentWidth: width - 2 * margin
    readonly property string happening: Resources.Text(vm.IsOnDemand ? "DingSessionPage_LiveView"
                                                     : vm.IsMotion ? "DingSessionPage_Motion" : "DingSessionPage_Call")

    title: vm.DeviceName
    // Read out as the focus comes to Answer: who is at the door.
    Accessible.name: Resources.Text("DingSessionPage_Name", vm.DeviceName, happening)
    hasTitleBar: false
    // Under a picture that covers it, drawing the page's own ground would only cost time at every frame.
    color: video.isCovered && !narrow ? "transparent" : Theme.stage

    Component.onCompleted: vm.RegisterMediaElement.Execute(video.sink)

    CallVideo {
        id: video
        objectName: "mediaElement"
        anchors.fill: parent
        // On a narrow window the picture sits between the name and the controls, and stays there when zoomed.
        anchors.topMargin: page.narrow ? headerArea.y + headerArea.height : 0
        anchors.bottomMargin: page.narrow ? controls.height + page.margin + Theme.spaceM : 0
        clip: page.narrow
        zoomedIn: vm.IsZoomedIn
    }

    Column {
        anchors.centerIn: parent
        visible: vm.ConnectionPending && !video.hasPicture
        spacing: Theme.spaceM

        // A device that sends no picture is connected all the same.
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.HasVideo
            size: 40
        }
        BodyText {
            text: Resources.Text(vm.HasVideo ? "DingSessionPage_Connecting" : "DingSessionPage_NoPicture")
            color: Theme.stageTextMuted
        }
    }

    // The name and the controls over the picture are drawn into a texture of their own whenever they change, and
    // from it at every frame: a software renderer would otherwise draw each of their shapes and letters again for
    // every picture of a call, which cost a tenth more processor. Each layer reaches beyond its content by enough for
    // a focus ring, since a layer shows nothing outside its own bounds, and no further: each of its pixels is blended
    // over the picture at every frame, even where it is clear.
    Item {
        id: headerArea
        x: page.margin - Theme.spaceM
        y: page.margin - Theme.spaceM
        width: Math.min(parent.width - 2 * x, header.implicitWidth + 2 * Theme.spaceM)
        height: header.height + 2 * Theme.spaceM
        layer.enabled: true

        // Behind the names alone, ending within the spacing after them, clear of a button beside them.
        TextBacking {
            x: header.x + names.x - Theme.spaceS
            y: header.y + names.y - Theme.spaceXS
            width: Math.min(names.implicitWidth, names.width) + 2 * Theme.spaceS
            height: names.height + 2 * Theme.spaceXS
        }

        RowLayout {
            id: header
            x: Theme.spaceM
            y: Theme.spaceM
            width: parent.width - 2 * Theme.spaceM
            spacing: Theme.spaceL

            IconDisc {
                size: Theme.stageDiscSize
                fill: Theme.accent
                glyphColor: Theme.stageText
                glyph: vm.IsOnDemand ? Icons.liveView : vm.IsMotion ? Icons.motion : Icons.bell
            }
            ColumnLayout {
                id: names
                spacing: 0

                LineText {
                    text: vm.DeviceName
                    color: Theme.stageText
                    font.pixelSize: Theme.fontHeading
                    font.weight: Font.DemiBold
                    heading: true
                }
                LineText {
                    text: page.happening
                    color: Theme.stageText
                }
            }
            IconButton {
                visible: vm.Partners.HasIntegrations
                size: Theme.stageDiscSize
                glyph: Icons.shield
                color: Theme.stageText
                fill: Theme.stageControl
                text: Resources.Text("PartnerPanel_Title")
                command: vm.Partners.ToggleIntegrations
            }
        }
    }

    Loader {
        z: 1
        anchors.top: headerArea.bottom
        anchors.right: parent.right
        anchors.rightMargin: page.margin
        width: Math.min(360, page.contentWidth)
        active: vm.Partners.IntegrationsOpened
        sourceComponent: PartnerPanel { vm: page.vm.Partners }
    }

    Banner {
        anchors.top: headerArea.bottom
        anchors.topMargin: Theme.spaceL - Theme.spaceM
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, page.contentWidth)
        visible: vm.CallQualityIsLow
        tone: Theme.Warning
        title: Resources.Text("DingSessionPage_LowQuality")
        text: Resources.Text("DingSessionPage_LowQualityText")
        actionText: Resources.Text("DingSessionPage_HideAlert")
        command: vm.HideQualityAlert
    }

    Item {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.margin - Theme.spaceM
        anchors.horizontalCenter: parent.horizontalCenter
        width: controls.width + 2 * Theme.spaceM
        height: controls.height + 2 * Theme.spaceM
        layer.enabled: true

        CallControls {
            id: controls
            anchors.centerIn: parent
            vm: page.vm
            narrow: page.narrow
        }
    }
}
