import QtQuick
import QtQuick.Templates as T
import Pevra.Controls

// A tooltip.
T.ToolTip {
    id: hint

    x: (parent.width - width) / 2
    y: parent.height + Theme.spaceXS
    implicitWidth: Math.min(Math.ceil(contentWidth) + leftPadding + rightPadding, 280)
    implicitHeight: contentHeight + topPadding + bottomPadding
    margins: Theme.spaceS
    horizontalPadding: Theme.spaceS
    verticalPadding: Theme.spaceXS
    delay: 500
    closePolicy: T.Popup.NoAutoClose

    contentItem: Caption {
        text: hint.text
        color: Theme.stageText
    }

    background: Rectangle {
        radius: Theme.radiusS
        color: Theme.text
    }
}
