import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// A page of the set-up wizard: how far it has come, a picture, one question, and the children that answer it.
PevraPage {
    id: page

    default property alias body: bodyColumn.data
    property alias illustration: illustrationColumn.data
    // Stays in view below a body that may grow long.
    property alias footer: footerColumn.data
    property string question
    property string explanation
    property int maximumWidth: Theme.formWidth
    // The picture of the kind of device that is being set up.
    readonly property string devicePicture: "/Assets/Devices/icon_"
        + (vm.IsChimeSetup ? "chime" : vm.IsMountoCamSetup ? "mountocam" : vm.IsHwbv1Setup ? "doorbell_wired" : "doorbell")
        + ".png"
    readonly property bool isNarrow: width < Theme.narrowWidth
    readonly property int pictureSize: isNarrow ? 128 : 176

    title: Resources.Text("SetupPage_Title")
    // Each step by its question, so that a step that follows another by itself is told as a page of its own.
    Accessible.name: question !== "" ? title + ": " + question : title

    FormColumn {
        id: form

        width: parent.width
        height: !footerColumn.visible ? parent.height
                                      : Math.min(contentHeight, parent.height - footerColumn.height - padding - Theme.spaceS)
        maximumWidth: page.maximumWidth

        ProgressLine {
            Layout.bottomMargin: page.isNarrow ? 0 : Theme.spaceL
            visible: value > 0
            implicitHeight: 4
            value: page.vm.Progress ?? 0
            label: Resources.Text("SetupPage_Progress")
        }
        ColumnLayout {
            id: illustrationColumn

            Layout.alignment: Qt.AlignHCenter
            visible: children.length > 0
        }
        ColumnLayout {
            spacing: Theme.spaceS

            Heading {
                horizontalAlignment: Text.AlignHCenter
                text: page.question
            }
            IntroText {
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: page.explanation
            }
        }
        ColumnLayout {
            id: bodyColumn

            Layout.topMargin: page.isNarrow ? 0 : Theme.spaceS
            spacing: Theme.spaceM
        }
    }

    ColumnLayout {
        id: footerColumn

        anchors.top: form.bottom
        anchors.topMargin: form.contentHeight > form.height ? Theme.spaceS : 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: bodyColumn.width
        visible: children.length > 0
    }
}
