import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// Stands in for a page's content, in the middle of whatever room it is given.
Item {
    id: state

    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * Theme.spaceXL

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(state.implicitWidth, state.width - 2 * Theme.spaceL)
        spacing: Theme.spaceS
    }
}
