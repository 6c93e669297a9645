#pragma once

#include "Pevra.App/Models/HistoryEntryModel.h"
#include "Pevra.Contracts/IPevraDeviceService.h"

#include <deque>
#include <unordered_map>

namespace Pevra {

/// The list behind an activity page. It fetches the past events page by page as its view asks for more, keeps all that
/// it has loaded, and holds as its items those that match the filter.
class HistoryLoader : public ObservableList<std::shared_ptr<HistoryEntryModel>>, public Owner
{
    Q_OBJECT

public:
    using Entry = std::shared_ptr<HistoryEntryModel>;

    static constexpr int PageSize = 30;

    explicit HistoryLoader(std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    /// Starts afresh with the events of one device in place of those of all.
    void ForDevice(std::shared_ptr<PevraDevice> device);

    /// False once a page has come back empty.
    bool HasMoreItems() const { return _hasMoreItems; }
    /// Loads the next page and gives the number of its events, shown or not; 0 while another page is loading.
    Task<int> LoadMoreItemsAsync();

    FilterCriteria Criteria() const { return _criteria; }
    void SetCriteria(FilterCriteria criteria);
    /// Applies the filter to the loaded entries. A view is disturbed only when that changes the list.
    void ResetCollection();
    /// Forgets what was loaded and what is being loaded, so that the next page is the newest.
    void Refresh();

    /// Takes in the newest events: those that are new go to the top, and those that are loaded are brought up to date.
    void MergeNewest(const std::vector<HistoryEntry>& newest);
    /// Takes the entry out for good, whatever the filter.
    void Remove(const Entry& entry);

    /// The loaded entries, whatever the filter.
    const std::deque<Entry>& All() const { return _originalList; }

    bool canFetchMore(const QModelIndex& parent = {}) const override;
    /// Loads pages until one has something to show, since a view asks again only after it got new rows.
    void fetchMore(const QModelIndex& parent = {}) override;

Q_SIGNALS:
    /// A load that Refresh has dropped does not finish; the next one does.
    void TransactionStarting();
    void TransactionFinished();

private:
    enum class End { Top, Bottom };

    /// The ids of the first and the last event ever loaded. Removing an entry does not narrow it.
    struct Span
    {
        quint64 Oldest;
        quint64 Newest;
    };

    Task<> _loadUntilShown();
    Task<std::vector<HistoryEntry>> _requestPage() const;
    void _filteredAdd(const std::vector<HistoryEntry>& events, End end);
    std::vector<Entry> _matching(const auto& entries) const;

    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    std::shared_ptr<PevraDevice> _device;
    FilterCriteria _criteria = FilterCriteria::AllActivity;

    std::deque<Entry> _originalList;
    std::unordered_map<quint64, Entry> _byId;
    std::optional<Span> _span;
    /// The day that was "today" when the entries' times were last written.
    QDate _today;
    bool _hasMoreItems = true;
    bool _isLoadingMore = false;
    /// Counts the refreshes, so that a page knows when it has been overtaken by one.
    int _generation = 0;
};

} // namespace Pevra
