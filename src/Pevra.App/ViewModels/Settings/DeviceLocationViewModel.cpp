#include "DeviceLocationViewModel.h"

#include "Pevra.App/Common/DeviceChange.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/Geolocator.h"
#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Logged.h"

namespace Pevra {

DeviceLocationViewModel::DeviceLocationViewModel(std::shared_ptr<Messenger> messenger,
                                                 std::shared_ptr<IFrameLocator> frame,
                                                 std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                 std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                                                 std::shared_ptr<IChimeService> chimeService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _pevraDeviceService(std::move(pevraDeviceService)), _chimeService(std::move(chimeService))
{
    ChangeAddress.EnableWhen([this] { return SelectedLocation && !IsSaving; }, SelectedLocation, IsSaving);
}

void DeviceLocationViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    _device = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value_or(nullptr);
    if (_device)
        Address = _device->Address;
    if (_device && _device->Latitude != 0 && _device->Longitude != 0)
        _centreOn({_device->Latitude, _device->Longitude});
    else
        Spawn(_offerNearbyAddresses());
}

void DeviceLocationViewModel::Cleanup()
{
    _typingPause.Stop();
    SetupViewModelBase::Cleanup();
}

Task<> DeviceLocationViewModel::_offerNearbyAddresses()
{
    const auto position = co_await Geolocator::GetPosition();
    if (!position || _searchRequests > 0)
        co_return;
    _centreOn(*position);
    IsSearching = true;
    const auto nearby =
        co_await Logged(*this, _log, "Unable to find nearby addresses", MapService::FindLocationsAt(*position), {});
    if (_searchRequests > 0)
        co_return;
    IsSearching = false;
    _offer(nearby);
}

void DeviceLocationViewModel::_requestSearch()
{
    if (Address->trimmed().size() < 3)
        return;
    ++_searchRequests;
    IsSearching = true;
    _typingPause.Start();
}

Task<> DeviceLocationViewModel::_search()
{
    _typingPause.Stop();
    const int request = _searchRequests;
    const auto found = co_await Logged(*this, _log, "Unable to search for the address",
                                       MapService::FindLocations(Address, QueryHint, MaxAddresses), {});
    if (request != _searchRequests)
        co_return;
    _offer(found);
    SearchError = found.empty();
    if (!found.empty())
        _centreOn(found.front().Point);
    IsSearching = false;
}

void DeviceLocationViewModel::_offer(const std::vector<MapLocation>& locations)
{
    SelectedLocation = nullptr;
    Locations = Map(locations, MapAddressModel::FromMapLocation);
    HaveResults = !locations.empty();
}

void DeviceLocationViewModel::_centreOn(Geopoint point)
{
    QueryHint = point;
    HasPosition = true;
}

void DeviceLocationViewModel::_select(std::shared_ptr<MapAddressModel> location)
{
    _centreOn(location->Model.Point);
    SelectedLocation = std::move(location);
}

Task<> DeviceLocationViewModel::_changeAddress()
{
    const MapLocation location = SelectedLocation->Model;
    if (_device) {
        co_await _saveToDevice(location);
        _frame->Current()->GoBack();
    } else {
        Model->Address = location.FormattedAddress;
        Model->Latitude = location.Point.Latitude;
        Model->Longitude = location.Point.Longitude;
        Workflow->MoveNext(Pages::DeviceLocationPage, Model);
    }
}

Task<> DeviceLocationViewModel::_saveToDevice(MapLocation location)
{
    const auto finishing = KeepAlive();
    const auto saving = Busy(IsSaving);

    const auto send = [this](const std::shared_ptr<PevraDevice>& moved) {
        return DeviceKinds::IsChimeFamily(moved->Kind)
                   ? _chimeService->Address(moved->Id, moved->Address, moved->Longitude, moved->Latitude)
                   : _pevraDeviceService->UpdateLocation(moved);
    };
    co_await SaveDeviceChange(send, _device, [location](PevraDevice& device) {
        device.Address = location.FormattedAddress;
        device.Latitude = location.Point.Latitude;
        device.Longitude = location.Point.Longitude;
    });
}

} // namespace Pevra

#include "moc_DeviceLocationViewModel.cpp"
