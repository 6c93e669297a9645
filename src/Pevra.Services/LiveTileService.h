#pragma once

#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/ILiveTileService.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Models/LiveTileStatusModel.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Shows the newest event and the number of unread ones on the live tile. Neither operation fails.
class LiveTileService : public ILiveTileService, public Owner
{
public:
    LiveTileService(std::shared_ptr<IConfigurationService> configurationService,
                    std::shared_ptr<ISessionService> sessionService,
                    std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    Task<> ClearItems() override;
    Task<> SetLiveTile() override;

private:
    Task<> _clearItems();
    Task<> _setLiveTile();
    /// None when nobody is signed in.
    Task<std::optional<std::vector<HistoryEntry>>> _history();
    int _countNewItems(const std::vector<HistoryEntry>& history);
    LiveTileStatusModel _model();
    void _model(const LiveTileStatusModel& model);

    Logger _log{"LiveTileService"};
    const std::shared_ptr<IConfigurationService> _configurationService;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
