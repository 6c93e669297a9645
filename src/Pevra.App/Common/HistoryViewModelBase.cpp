/*
 * Keeps the state of an activity list in step with its loader and carries out the user's commands
 * on it. The loader's signals drive the flags: a transaction sets the loading state, and added or
 * removed rows update the emptiness flags and the selection. Ticks live in the entries themselves,
 * and SelectedCount is recounted from them, so code that changes a tick must call _countSelected
 * afterwards. Delete and share both work from a snapshot of the ticked entries.
 */
#include "HistoryViewModelBase.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Platform/ShareSheet.h"
#include "Pevra.Toolkit/Collections.h"

#include <QLocale>

namespace Pevra {

namespace {

constexpr auto PleaseSelectKey = "HistoryViewModelBase__delete_Please_select_one_or_more_items_to_continue";

Task<> Tell(const char* textKey)
{
    co_await MessageDialog{Resources::Text(textKey)}.Show();
}

/// With its offset, since the reader of a shared link may be in another time zone.
QString DateTimeText(const QDateTime& time)
{
    // The sign is written apart because a negative offset would wrap round the clock: -12600
    // seconds gives " -" and "03:30", where adding it to midnight as it stands would give 20:30.
    const int offset = time.offsetFromUtc();
    return QLocale().toString(time, QLocale::ShortFormat) + (offset < 0 ? " -" : " +") +
           QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
}

} // namespace

HistoryViewModelBase::HistoryViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<IDingService> dingService,
                                           std::shared_ptr<HistoryLoader> historyLoader,
                                           std::shared_ptr<PevraVideos> videos)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), History(std::move(historyLoader)),
      _dingService(std::move(dingService)), _videos(std::move(videos))
{
    const auto* loader = History.get();
    connect(loader, &HistoryLoader::TransactionStarting, this, [this] { _updateStatus(true); });
    connect(loader, &HistoryLoader::TransactionFinished, this, [this] { _updateStatus(false); });
    connect(loader, &HistoryLoader::rowsInserted, this, &HistoryViewModelBase::_onEntriesAdded);
    connect(loader, &HistoryLoader::rowsRemoved, this, &HistoryViewModelBase::_onEntriesRemoved);
    // A reset may take ticked entries away without any rowsRemoved, so it needs the same recount.
    connect(loader, &HistoryLoader::modelReset, this, &HistoryViewModelBase::_onEntriesRemoved);
}

void HistoryViewModelBase::Cleanup()
{
    History->Retire();
    PevraViewModelBase::Cleanup();
}

void HistoryViewModelBase::SetCriteria(FilterCriteria criteria)
{
    History->Refresh();
    History->SetCriteria(criteria);
    Q_EMIT criteriaChanged();
    History->fetchMore();
}

void HistoryViewModelBase::SetSelectAll(bool isSelected)
{
    for (const auto& entry : *History)
        entry->IsSelected = isSelected;
    // One recount after the loop covers all entries and also notifies SelectAll.
    _countSelected();
}

void HistoryViewModelBase::OfferFiltersFor(const PevraDevice& device)
{
    // The filters are only ever switched on here, so calling this for several devices offers
    // whatever at least one of them supports.
    const auto& kind = device.Kind;
    if (DeviceKinds::IsHardWiredModel(kind) || DeviceKinds::IsDoorbellFamily(kind) || DeviceKinds::IsPorchletKind(kind))
        DisplayCallsFilter = true;
    if (device.Settings.EnableVod)
        DisplayLiveViewFilter = true;
}

std::vector<HistoryLoader::Entry> HistoryViewModelBase::_selectedItems() const
{
    return Pevra::Filter(*History, [](const auto& entry) { return entry->IsSelected.Get(); });
}

void HistoryViewModelBase::_countSelected()
{
    // SelectAll is computed from this count, so it is stored before the signal makes the view read
    // SelectAll again.
    SelectedCount = static_cast<int>(_selectedItems().size());
    Q_EMIT selectAllChanged();
}

void HistoryViewModelBase::_updateStatus(bool isLoading)
{
    // False while loading, so the empty message does not show between two pages, and false until
    // the list has held an entry. If five entries were shown and a new filter matches none, it
    // turns true when the load finishes.
    IsResultSetEmpty = !isLoading && HasItems && History->IsEmpty();
    IsLazyLoading = isLoading;
}

void HistoryViewModelBase::_onEntriesAdded()
{
    HasItems = true;
    HasNoResults = false;
    IsResultSetEmpty = false;
    // More rows can undo "all selected" without any tick changing: with 20 of 20 ticked, another
    // 20 make it 20 of 40.
    Q_EMIT selectAllChanged();
}

void HistoryViewModelBase::_onEntriesRemoved()
{
    // Passes the present loading state back in, so a removal during a load does not end the
    // loading indicator.
    _updateStatus(IsLazyLoading);
    _countSelected();
}

void HistoryViewModelBase::_selectedHistoryEntryChanged(HistoryLoader::Entry entry)
{
    if (!entry)
        return;
    // The same tap means two things: in selection mode it flips the tick, otherwise it opens the
    // recording, provided that the entry is ready.
    if (DisplayMode == HistoryDisplayMode::Selection) {
        entry->IsSelected = !entry->IsSelected;
        _countSelected();
    } else if (entry->IsReady) {
        _frame->Current()->Navigate(Pages::RecordingPage, entry);
    }
}

void HistoryViewModelBase::_filter(const QString& name)
{
    // A name that does not parse leaves the list and its filter as they are.
    if (const auto criteria = ParseFilterCriteria(name))
        SetCriteria(*criteria);
}

void HistoryViewModelBase::_refresh()
{
    History->Refresh();
    History->fetchMore();
}

void HistoryViewModelBase::_toggleDisplayMode()
{
    DisplayMode =
        DisplayMode == HistoryDisplayMode::Normal ? HistoryDisplayMode::Selection : HistoryDisplayMode::Normal;
}

Task<> HistoryViewModelBase::_delete()
{
    // A separate vector, so removing entries from History in the loop below does not disturb the
    // iteration.
    const auto selected = _selectedItems();
    if (selected.empty())
        co_return co_await Tell(PleaseSelectKey);
    if (!co_await Confirm(
            Resources::Text("HistoryViewModelBase__delete_Are_you_sure_you_want_to_delete_the_selected_items_"),
            Resources::Text("HistoryViewModelBase__delete_Yes"),
            Resources::Text("HistoryViewModelBase__delete_Cancel")))
        co_return;

    // Held from the confirmation to the end of the coroutine, across each wait in the loop.
    const auto finishing = KeepAlive();
    DisplayMode = HistoryDisplayMode::Normal;
    bool areAllDeleted = true;
    for (const auto& entry : selected) {
        // Entries are deleted one at a time, and a refusal does not stop the rest. With three
        // ticked and the second refused, two leave the list and a single message follows at the
        // end.
        if (co_await _dingService->Delete(entry->Model.Id))
            History->Remove(entry);
        else
            areAllDeleted = false;
    }
    if (!areAllDeleted) {
        co_await Tell(
            "HistoryViewModelBase__delete_Some_items_were_not_deleted__You_cannot_delete_events_from_shared_devices_");
    }
}

Task<> HistoryViewModelBase::_share()
{
    const auto selected = _selectedItems();
    if (selected.empty())
        co_return co_await Tell(PleaseSelectKey);
    if (selected.size() > 1)
        co_return co_await Tell("HistoryViewModelBase__share_Only_one_item");
    // The reference stays valid across the waits below because `selected` keeps the entry for as
    // long as the coroutine runs.
    const auto& entry = *selected.front();
    if (!entry.IsReady)
        co_return co_await Tell("HistoryViewModelBase__share_No_video");

    const auto title = Resources::Text("HistoryViewModelBase_ShareItemFormat", entry.PorchletDescription.Get(),
                                       DateTimeText(entry.Model.Created));
    // Filled in only if the service returns a link; without one, the sheet is shown with its
    // default contents.
    ShareSheet sheet;
    if (const auto link = co_await _dingService->ShareUri(entry.Model.Id))
        sheet = {.Title = title, .Text = title + ' ' + ToText(*link), .WebLink = *link};
    co_await sheet.Show();
}

void HistoryViewModelBase::_tutorial()
{
    _frame->Current()->Navigate(Pages::VideoPage, _videos->Titled(PevraVideos::MotionTutorialVideoKey));
}

} // namespace Pevra

#include "moc_HistoryViewModelBase.cpp"
