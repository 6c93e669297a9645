#pragma once

#include "Pevra.App/Models/MapAddressModel.h"
#include "Pevra.App/ViewModels/Setup/SetupViewModelBase.h"
#include "Pevra.Contracts/IChimeService.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// Finds the address of a device as the user types. Opened with a `std::shared_ptr<PevraDevice>` it saves the address
/// and goes back; as a step of the set-up wizard it stores it in the attempt and moves on.
class DeviceLocationViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    /// Searches prefer addresses near this point, which is also the map's centre.
    PEVRA_PROPERTY(Pevra::Geopoint, QueryHint, DefaultPoint)
    /// Whether QueryHint is a place of the user's, and not just the default.
    PEVRA_PROPERTY(bool, HasPosition)
    PEVRA_PROPERTY(QString, Address)
    PEVRA_PROPERTY(bool, SearchError)
    PEVRA_PROPERTY(bool, HaveResults)
    PEVRA_PROPERTY(bool, IsSearching)
    PEVRA_PROPERTY(bool, IsSaving)
    PEVRA_LIST(std::shared_ptr<MapAddressModel>, Locations)
    PEVRA_OBJECT(MapAddressModel, SelectedLocation)
    /// Searches for Address once the typing has paused.
    PEVRA_COMMAND(Search, _requestSearch)
    /// Takes an item of Locations.
    PEVRA_COMMAND(Select, _select)
    PEVRA_COMMAND(ChangeAddress, _changeAddress)

    DeviceLocationViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                            std::shared_ptr<IDeviceSetupWorkflow> workflow,
                            std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                            std::shared_ptr<IChimeService> chimeService);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

private:
    static constexpr int MaxAddresses = 5;
    static constexpr Geopoint DefaultPoint{33.765741, -118.184199};

    Task<> _offerNearbyAddresses();
    void _requestSearch();
    Task<> _search();
    void _offer(const std::vector<MapLocation>& locations);
    void _centreOn(Geopoint point);
    void _select(std::shared_ptr<MapAddressModel> location);
    Task<> _changeAddress();
    Task<> _saveToDevice(MapLocation location);

    Logger _log{"DeviceLocationViewModel"};
    Timer _typingPause{1s, [this] { return _search(); }};
    /// Counts the requests, so that a slow answer never replaces that of a later one.
    int _searchRequests = 0;
    std::shared_ptr<PevraDevice> _device;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    const std::shared_ptr<IChimeService> _chimeService;
};

} // namespace Pevra
