import QtQuick
import Pevra.App
import Pevra.Controls

PevraPage {
    id: page

    readonly property bool hasEditor: vm.MotionZonesUri !== ""

    title: Resources.Text("MotionZones2Page_Title")
    busy: vm.IsSaving
    color: hasEditor ? Theme.stage : Theme.background

    Binding {
        target: vm
        property: "MediaElement"
        value: mediaElement.sink
    }
    Connections {
        target: vm
        function onScriptRequested(name, texts) { editor.invoke(name, texts) }
    }

    Rectangle {
        objectName: "LivePicture"
        x: editor.picture.x
        y: editor.picture.y
        width: editor.picture.width
        height: editor.picture.height
        visible: width > 0 && !editor.hasFailed
        color: Theme.stageControl

        LivePicture {
            id: mediaElement
            anchors.fill: parent
        }
        Badge {
            x: Theme.spaceS
            y: Theme.spaceS
            visible: vm.IsConnecting || vm.IsError
            tone: vm.IsError ? Theme.Warning : Theme.Info
            text: Resources.Text(vm.IsError ? "MotionZones2Page_No_picture" : "MotionZones2Page_Connecting")
        }
    }
    ZoneDrawingView {
        id: editor
        anchors.fill: parent
        focus: true
        // What is being saved stays what shows.
        enabled: !vm.IsSaving
        address: vm.MotionZonesUri
        aspectRatio: mediaElement.implicitHeight > 0 ? mediaElement.implicitWidth / mediaElement.implicitHeight : 16 / 9
        onLoaded: vm.NavigationCompleted.Execute()
        onNotified: text => vm.ScriptNotify.Execute(text)
    }
    LoadingState {
        anchors.fill: parent
        visible: !page.hasEditor && !vm.IsError
        text: Resources.Text("MotionZones2Page_Connecting")
    }
    ErrorState {
        anchors.fill: parent
        visible: !page.hasEditor && vm.IsError
        glyph: Icons.videoOff
        title: Resources.Text("VideoOnDemandViewModel_OnTick_Live_View_Unavailable")
        text: Resources.Text("VideoOnDemandPage_Failed_hint")
        actionText: Resources.Text("PevraCodeString_Try_again")
        command: vm.Load
    }
}
