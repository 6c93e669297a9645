#pragma once

#include "Pevra.App/Loaders/HistoryLoader.h"
#include "Pevra.App/Models/HistoryDisplayMode.h"
#include "Pevra.Contracts/IDingService.h"
#include "PevraVideos.h"
#include "PevraViewModelBase.h"

namespace Pevra {

/// An activity list, which HistoryView draws, and all that the user does with it: filter, play, tick, delete and share.
class HistoryViewModelBase : public PevraViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(Pevra::ListModel* History READ _history CONSTANT)
    Q_PROPERTY(Pevra::FilterCriteria FilterCriteria READ Criteria NOTIFY criteriaChanged)
    Q_PROPERTY(bool SelectAll READ SelectAll WRITE SetSelectAll NOTIFY selectAllChanged)

public:
    PEVRA_PROPERTY(bool, DisplayCallsFilter)
    PEVRA_PROPERTY(bool, DisplayLiveViewFilter)
    PEVRA_PROPERTY(Pevra::HistoryDisplayMode, DisplayMode)
    PEVRA_PROPERTY(int, SelectedCount)
    /// A page is being fetched. The view asks for the first one as soon as it is made.
    PEVRA_PROPERTY(bool, IsLazyLoading, true)
    /// There are no events at all, as the derived class finds out.
    PEVRA_PROPERTY(bool, HasNoResults)
    /// The list has held an entry at some time.
    PEVRA_PROPERTY(bool, HasItems)
    /// It has, and now the filter hides everything or all is deleted.
    PEVRA_PROPERTY(bool, IsResultSetEmpty)

    /// Takes the entry that the user chose.
    PEVRA_COMMAND(SelectedHistoryEntryChanged, _selectedHistoryEntryChanged)
    /// Takes the name of a FilterCriteria.
    PEVRA_COMMAND(Filter, _filter)
    PEVRA_COMMAND(Refresh, _refresh)
    PEVRA_COMMAND(ToggleDisplayMode, _toggleDisplayMode)
    PEVRA_COMMAND(Delete, _delete)
    PEVRA_COMMAND(Share, _share)
    PEVRA_COMMAND(Tutorial, _tutorial)

    const std::shared_ptr<HistoryLoader> History;

    HistoryViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<IDingService> dingService, std::shared_ptr<HistoryLoader> historyLoader,
                         std::shared_ptr<PevraVideos> videos);

    void Cleanup() override;

    FilterCriteria Criteria() const { return History->Criteria(); }
    /// Reloads the list from the newest event, also when the filter is the same.
    void SetCriteria(FilterCriteria criteria);

    /// Every entry that shows is ticked.
    bool SelectAll() const { return SelectedCount > 0 && SelectedCount == History->Count(); }
    void SetSelectAll(bool isSelected);

Q_SIGNALS:
    void criteriaChanged();
    void selectAllChanged();

protected:
    /// The list again from its newest entry; a page may refresh more.
    virtual void _refresh();

    void ResetHistory() { History->ResetCollection(); }
    /// Adds the filters that the device can have events for.
    void OfferFiltersFor(const PevraDevice& device);

private:
    ListModel* _history() const { return History.get(); }
    std::vector<HistoryLoader::Entry> _selectedItems() const;
    void _countSelected();
    void _updateStatus(bool isLoading);
    void _onEntriesAdded();
    void _onEntriesRemoved();

    void _selectedHistoryEntryChanged(HistoryLoader::Entry entry);
    void _filter(const QString& name);
    void _toggleDisplayMode();
    Task<> _delete();
    Task<> _share();
    void _tutorial();

    const std::shared_ptr<IDingService> _dingService;
    const std::shared_ptr<PevraVideos> _videos;
};

} // namespace Pevra
