import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// What can be done with the ticked entries of an activity list.
RowLayout {
    id: bar

    // A HistoryViewModelBase.
    required property QtObject vm
    property bool narrow

    Layout.fillHeight: false
    Layout.margins: narrow ? Theme.spaceXS : Theme.spaceS
    Layout.leftMargin: narrow ? Theme.spaceM : Theme.spaceL + Theme.spaceXS
    Layout.rightMargin: Theme.spaceM
    spacing: Theme.spaceS

    CheckRow {
        Layout.rightMargin: bar.narrow ? Theme.spaceXS : Theme.spaceS
        text: Resources.Text("HistoryView_Select_all")
        subtitle: Resources.Text("HistoryView_Selected", bar.vm.SelectedCount)
        checked: bar.vm.SelectAll
        onToggled: bar.vm.SelectAll = checked
    }
    SecondaryButton {
        Layout.fillWidth: false
        glyph: bar.narrow ? "" : Icons.share
        text: Resources.Text("HistoryView_Share")
        command: bar.vm.Share
    }
    DangerButton {
        Layout.fillWidth: false
        glyph: bar.narrow ? "" : Icons.trash
        text: Resources.Text("HistoryView_Delete")
        command: bar.vm.Delete
    }
}
