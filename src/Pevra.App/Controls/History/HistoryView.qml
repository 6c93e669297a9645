import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pevra.App
import Pevra.Controls

// An activity list on its card, with its filters, its selection bar and its empty states. The page puts
// HistoryActions into its title bar.
Card {
    id: view

    // A HistoryViewModelBase.
    required property QtObject vm
    // The page that it is on, which keeps the filter and the row that had the keyboard for the way back to it.
    required property QtObject hostPage
    // The page is still finding out whether there are any events.
    property bool loading

    readonly property bool isNarrow: width < Theme.narrowWidth
    readonly property bool isSelecting: selecting.Convert(vm.DisplayMode)

    component FilterChip: Chip {
        id: chip

        // The name of a FilterCriteria.
        required property string criteria
        required property QtObject vm

        text: Resources.Text("HistoryView_Filter_" + criteria)
        selected: converter.Convert(vm.FilterCriteria)
        command: vm.Filter
        commandParameter: criteria

        CriteriaToVisibilityConverter {
            id: converter
            matching: chip.criteria
        }
    }

    Layout.fillHeight: true
    padding: 1
    spacing: 0

    HistoryDisplayModeToVisibilityConverter {
        id: selecting
        reverse: true
    }

    Connections {
        target: view.hostPage

        function onSaveState(state) {
            state.Set("Filter", view.vm.FilterCriteria)
            state.Set("KeyboardRow", list.currentItem?.visualFocus ? list.currentIndex : -1)
        }
        function onLoadState(state) {
            view.vm.Filter.Execute(state.Get("Filter"))
            list.keyboardRow = state.Get("KeyboardRow") ?? -1
        }
    }

    // The row lays itself out, rather than inside the card's column: the filters of the devices show after the
    // page is built, and when the card is resized in the same frame, a nested layout is arranged before it learns of
    // them and is then not arranged again, leaving them over the title.
    Item {
        Layout.margins: Theme.spaceM
        Layout.leftMargin: view.isNarrow ? Theme.spaceM : Theme.spaceL + Theme.spaceXS
        // The title takes the width that is left over. Without it, the row keeps to the width of its filters, which
        // would otherwise be spread over the card.
        Layout.fillWidth: !view.isNarrow
        implicitWidth: filters.implicitWidth
        implicitHeight: filters.implicitHeight

        RowLayout {
            id: filters

            anchors.fill: parent
            spacing: view.isNarrow ? 6 : Theme.spaceS

            LineText {
                visible: !view.isNarrow
                text: Resources.Text("HistoryView_Title")
                font.weight: Font.DemiBold
                heading: true
            }
            FilterChip {
                criteria: "AllActivity"
                vm: view.vm
            }
            FilterChip {
                visible: vm.DisplayCallsFilter
                criteria: "Calls"
                vm: view.vm
            }
            FilterChip {
                criteria: "Motion"
                vm: view.vm
            }
            FilterChip {
                visible: vm.DisplayLiveViewFilter
                criteria: "LiveView"
                vm: view.vm
            }
        }
    }
    Divider {}

    ListView {
        id: list

        function moveFocus(step) {
            currentIndex = Math.max(0, Math.min(count - 1, currentIndex + step))
            positionViewAtIndex(currentIndex, ListView.Contain)
            if (!currentItem)
                return
            // The view has already given the new row the focus as a program would, which draws no ring.
            currentItem.forceActiveFocus()
            currentItem.focusReason = Qt.TabFocusReason
        }

        // A row that had the keyboard as the page was left has it again once it is back in the list, unless the
        // keyboard has gone elsewhere meanwhile.
        property int keyboardRow: -1

        onCountChanged: {
            if (keyboardRow < 0 || keyboardRow >= count)
                return
            if (Window.activeFocusItem?.visualFocus) {
                keyboardRow = -1
                return
            }
            currentIndex = keyboardRow
            keyboardRow = -1
            moveFocus(0)
        }

        objectName: "HistoryList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: view.vm.History
        topMargin: Theme.spaceXS
        clip: true
        pixelAligned: true
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ThinScrollBar {}
        Keys.onUpPressed: moveFocus(-1)
        Keys.onDownPressed: moveFocus(1)
        Accessible.role: Accessible.List
        Accessible.name: Resources.Text("HistoryView_Title")

        delegate: HistoryRow {
            required property var modelData
            required property int index

            width: list.width
            entry: modelData
            narrow: view.isNarrow
            selecting: view.isSelecting
            command: view.vm.SelectedHistoryEntryChanged
            // The list is one stop for Tab; the arrow keys move within it.
            activeFocusOnTab: ListView.isCurrentItem || activeFocus
            // The arrows go on from a row that a click has focused, as they do from one that they reached.
            onActiveFocusChanged: if (activeFocus) list.currentIndex = index
        }

        footer: Item {
            width: list.width
            height: 48

            Spinner {
                anchors.centerIn: parent
                visible: view.vm.IsLazyLoading && list.count > 0
                size: 22
            }
        }

        Loader {
            parent: list
            anchors.fill: parent
            active: view.vm.History.IsEmpty
            sourceComponent: view.vm.IsLazyLoading ? loadingState
                           : view.vm.HasNoResults ? noEventsState
                           : view.vm.IsResultSetEmpty ? noMatchState
                           : view.loading ? loadingState : errorState
        }
    }

    Divider { visible: view.isSelecting }
    HistorySelectionBar {
        visible: view.isSelecting
        vm: view.vm
        narrow: view.isNarrow
    }

    Component {
        id: loadingState

        LoadingState {}
    }
    Component {
        id: noEventsState

        EmptyState {
            glyph: Icons.history
            title: Resources.Text("HistoryView_No_events")
            text: Resources.Text("HistoryView_No_events_hint")
            actionText: Resources.Text("HistoryView_Tutorial")
            command: view.vm.Tutorial
        }
    }
    Component {
        id: noMatchState

        EmptyState {
            glyph: Icons.filter
            title: Resources.Text("HistoryView_No_match")
            text: Resources.Text("HistoryView_No_match_hint")
            actionText: Resources.Text("HistoryView_Tutorial")
            command: view.vm.Tutorial
        }
    }
    Component {
        id: errorState

        ErrorState {
            title: Resources.Text("HistoryView_Failed")
            actionText: Resources.Text("PevraCodeString_Try_again")
            command: view.vm.Refresh
        }
    }
}
