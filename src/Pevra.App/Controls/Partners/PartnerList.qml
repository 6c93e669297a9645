import QtQuick
import Pevra.App
import Pevra.Controls

RowGroup {
    id: list

    property alias model: rows.model
    // Takes the partner that was picked.
    required property QtObject command
    // Marks the partners that are linked already.
    property bool marksLinked

    Repeater {
        id: rows

        ListRow {
            id: row

            required property var modelData

            text: modelData.Name
            trailingText: list.marksLinked && modelData.IsAuthorized ? Resources.Text("PartnerList_Linked") : ""
            command: list.command
            commandParameter: modelData
            leading: RemotePicture {
                address: row.modelData.Icon
                size: 44
            }
        }
    }
}
