#include "LiveTileService.h"

#include "LiveTileContent.h"
#include "StoredRecord.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Platform/NetworkInformation.h"
#include "Pevra.Platform/Notifications/TileUpdater.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Logged.h"

#include <QLockFile>

namespace Pevra {

static void to_json(Json& stored, const LiveTileStatusModel& model)
{
    stored = {
        {"NewItems", model.NewItems}, {"LastHistoryItemId", model.LastHistoryItemId}, {"LastUpdate", model.LastUpdate}};
}

static void from_json(const Json& stored, LiveTileStatusModel& model)
{
    ReadStoredField(stored, "NewItems", model.NewItems);
    ReadStoredField(stored, "LastHistoryItemId", model.LastHistoryItemId);
    ReadStoredField(stored, "LastUpdate", model.LastUpdate);
}

namespace {

/// The application and the task host both change the record and the tile. Each holds this from reading to writing,
/// and never while it waits for the cloud, so that a refresh cannot undo the other's clear.
class TileLock
{
public:
    TileLock()
    {
        if (!_file.tryLock(Duration(2s).count()))
            throw Exception("Another process does not let go of the tile");
    }

private:
    QLockFile _file{AppFolders::Runtime() + "/tile.lock"};
};

std::optional<HistoryEntry> Newest(const std::vector<HistoryEntry>& history)
{
    return history.empty() ? std::nullopt : std::optional(std::ranges::max(history, {}, &HistoryEntry::Id));
}

} // namespace

LiveTileService::LiveTileService(std::shared_ptr<IConfigurationService> configurationService,
                                 std::shared_ptr<ISessionService> sessionService,
                                 std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : _configurationService(std::move(configurationService)), _sessionService(std::move(sessionService)),
      _pevraDeviceService(std::move(pevraDeviceService))
{}

Task<> LiveTileService::ClearItems()
{
    return Logged(*this, _log, "Exception clearing tile items", _clearItems());
}

Task<> LiveTileService::SetLiveTile()
{
    return Logged(*this, _log, "Exception in _setLiveTile()", _setLiveTile());
}

Task<> LiveTileService::_clearItems()
{
    const auto history = co_await _history();
    {
        const TileLock lock;
        LiveTileStatusModel cleared{.LastUpdate = Clock::Current().Now()};
        // A failed request gives an empty history too, which must not make every event unread again.
        if (history)
            cleared.LastHistoryItemId = history->empty() ? _model().LastHistoryItemId : Newest(*history)->Id;
        _model(cleared);
    }
    co_await SetLiveTile();
}

Task<> LiveTileService::_setLiveTile()
{
    const auto history = co_await _history();
    if (!history)
        _log.Info("Not logged in");
    const auto entries = history.value_or(std::vector<HistoryEntry>());

    const TileLock lock;
    TileUpdater::Update(LiveTileContent{history.has_value(), Newest(entries), _countNewItems(entries)}.Document());
}

Task<std::optional<std::vector<HistoryEntry>>> LiveTileService::_history()
{
    if (!_sessionService->IsLoggedIn()) {
        // Behind a locked keyring a signed-in user only looks signed out; the tile then stays as it is.
        if (CredentialStore::IsOutOfReach() && _configurationService->Get<Json>(ConfigurationKeys::Session))
            throw Exception("The keyring is out of reach");
        co_return std::nullopt;
    }
    const auto history = co_await _pevraDeviceService->History();
    // A machine that has just woken up is often still offline; its tile should not say that nothing happened.
    if (history.empty() && !co_await NetworkInformation::HasInternetAccess())
        throw Exception("There is no internet connection");
    co_return history;
}

int LiveTileService::_countNewItems(const std::vector<HistoryEntry>& history)
{
    auto model = _model();
    model.NewItems = static_cast<int>(
        std::ranges::count_if(history, [&](const auto& entry) { return entry.Id > model.LastHistoryItemId; }));
    model.LastUpdate = Clock::Current().Now();
    _model(model);
    _log.Info("New items: {0}", model.NewItems);
    return model.NewItems;
}

LiveTileStatusModel LiveTileService::_model()
{
    return _configurationService->Get<LiveTileStatusModel>(ConfigurationKeys::LiveTileStatus)
        .value_or(LiveTileStatusModel());
}

void LiveTileService::_model(const LiveTileStatusModel& model)
{
    _configurationService->Set(ConfigurationKeys::LiveTileStatus, model);
}

} // namespace Pevra
