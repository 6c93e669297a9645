#include "HistoryLoader.h"

#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

HistoryLoader::HistoryLoader(std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : _pevraDeviceService(std::move(pevraDeviceService)), _today(Clock::Current().Now().date())
{}

std::vector<HistoryLoader::Entry> HistoryLoader::_matching(const auto& entries) const
{
    return Filter(entries, [this](const Entry& entry) { return entry->MatchesCriteria(_criteria); });
}

void HistoryLoader::ForDevice(std::shared_ptr<PevraDevice> device)
{
    _device = std::move(device);
    Refresh();
}

Task<int> HistoryLoader::LoadMoreItemsAsync()
{
    if (_isLoadingMore)
        co_return 0;

    const int generation = _generation;
    _isLoadingMore = true;
    Q_EMIT TransactionStarting();
    const auto finish = qScopeGuard([&] {
        if (generation != _generation)
            return;
        _isLoadingMore = false;
        Q_EMIT TransactionFinished();
    });

    const auto page = co_await _requestPage();
    if (generation != _generation)
        co_return 0;

    const auto loadedBefore = _originalList.size();
    _filteredAdd(page, End::Bottom);
    // A cloud that only repeats itself would otherwise be asked for ever.
    _hasMoreItems = _originalList.size() > loadedBefore;
    co_return static_cast<int>(page.size());
}

void HistoryLoader::SetCriteria(FilterCriteria criteria)
{
    if (std::exchange(_criteria, criteria) != criteria)
        ResetCollection();
}

void HistoryLoader::ResetCollection()
{
    if (auto matching = _matching(_originalList); matching != Items())
        ObservableList::operator=(std::move(matching));
}

void HistoryLoader::Refresh()
{
    ++_generation;
    _originalList.clear();
    _byId.clear();
    _span.reset();
    _hasMoreItems = true;
    _isLoadingMore = false;
    Clear();
}

void HistoryLoader::MergeNewest(const std::vector<HistoryEntry>& newest)
{
    if (const auto today = Clock::Current().Now().date(); std::exchange(_today, today) != today) {
        for (const auto& entry : _originalList)
            entry->Update(entry->Model);
    }
    if (newest.empty() || (!_span && _isLoadingMore))
        return;

    const auto newer = Filter(newest, [this](const auto& event) { return !_span || event.Id > _span->Newest; });
    if (newer.size() == newest.size()) {
        // Nothing joins them to the loaded entries, so there may be events in between.
        Refresh();
        fetchMore();
        return;
    }
    for (const auto& event : newest) {
        if (const auto loaded = _byId.find(event.Id); loaded != _byId.end())
            loaded->second->Update(event);
    }
    _filteredAdd(newer, End::Top);
}

void HistoryLoader::Remove(const Entry& entry)
{
    // By id, since a refresh may have replaced the entry while it was being deleted.
    if (const auto loaded = _byId.extract(entry->Model.Id)) {
        std::erase(_originalList, loaded.mapped());
        ObservableList::Remove(loaded.mapped());
    }
}

bool HistoryLoader::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && _hasMoreItems && !_isLoadingMore && !IsRetired();
}

void HistoryLoader::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        Spawn(_loadUntilShown());
}

Task<> HistoryLoader::_loadUntilShown()
{
    const int generation = _generation;
    for (const int shown = Count(); generation == _generation && Count() <= shown && canFetchMore();)
        co_await LoadMoreItemsAsync();
}

Task<std::vector<HistoryEntry>> HistoryLoader::_requestPage() const
{
    const auto olderThanId = _span.has_value() ? std::optional(_span->Oldest) : std::nullopt;
    return _device ? _pevraDeviceService->PagedHistory(_device->Id, PageSize, olderThanId)
                   : _pevraDeviceService->PagedHistory(PageSize, olderThanId);
}

void HistoryLoader::_filteredAdd(const std::vector<HistoryEntry>& events, End end)
{
    std::vector<Entry> added;
    for (const auto& event : events) {
        if (_byId.contains(event.Id))
            continue;
        added.push_back(HistoryEntryModel::FromHistoryEntry(event, _device ? _device->Description : QString()));
        _byId.emplace(event.Id, added.back());
        const auto span = _span.value_or(Span{event.Id, event.Id});
        _span = Span{std::min(span.Oldest, event.Id), std::max(span.Newest, event.Id)};
    }
    _originalList.insert(end == End::Top ? _originalList.begin() : _originalList.end(), added.begin(), added.end());
    Insert(end == End::Top ? 0 : Count(), _matching(added));
}

} // namespace Pevra

#include "moc_HistoryLoader.cpp"
