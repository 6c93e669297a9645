import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// The buttons of an activity list for its page's title bar.
RowLayout {
    id: actions

    // A HistoryViewModelBase.
    required property QtObject vm

    readonly property bool isSelecting: selecting.Convert(vm.DisplayMode)

    spacing: Theme.spaceXS

    HistoryDisplayModeToVisibilityConverter {
        id: selecting
        reverse: true
    }

    IconButton {
        glyph: Icons.refresh
        text: Resources.Text("HistoryView_Refresh")
        command: actions.vm.Refresh
    }
    IconButton {
        glyph: Icons.select
        color: actions.isSelecting ? Theme.accentStrong : Theme.text
        fill: actions.isSelecting ? Theme.accentSoft : "transparent"
        text: Resources.Text(actions.isSelecting ? "HistoryView_Done" : "HistoryView_Select")
        command: actions.vm.ToggleDisplayMode
    }
}
