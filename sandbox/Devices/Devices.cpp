#include "Devices.h"

#include "DeviceSettings.h"

namespace Pevra::Sandbox {

Devices::Devices(World& world) : _accounts(world.Get<Accounts>())
{
    _addDemoDevices();

    world.Api.Route("GET pevra_devices", this, &Devices::_list);
    world.Api.Route("PUT porchlets/{id}", std::bind_front(&Devices::_update, this, Family::DoorbellOrCamera));
    world.Api.Route("DELETE porchlets/{id}", std::bind_front(&Devices::_remove, this, Family::DoorbellOrCamera));
    world.Api.Route("PUT chimes/{id}", std::bind_front(&Devices::_update, this, Family::Chime));
    world.Api.Route("DELETE chimes/{id}", std::bind_front(&Devices::_remove, this, Family::Chime));
    _routeAlerts(world.Api, "POST porchlets/{id}/", &Device::Unsubscribed);
    _routeAlerts(world.Api, "POST porchlets/{id}/motions_", &Device::UnsubscribedMotions);
}

Device& Devices::Add(Device device)
{
    if (device.Id == 0)
        device.Id = _nextId++;
    if (device.DeviceId.isEmpty())
        device.DeviceId = QString("02a4c1%1").arg(device.Id, 6, 16, QChar('0'));
    if (device.Settings.is_null())
        device.Settings = FactorySettings(device);
    return _devices[device.Id] = device;
}

Device* Devices::Find(qint64 id)
{
    return _devices.contains(id) ? &Get(id) : nullptr;
}

std::vector<Device*> Devices::Of(const Account& account)
{
    std::vector<Device*> devices;
    for (auto& [id, device] : _devices) {
        if (device.IsVisibleTo(account.Id))
            devices.push_back(&device);
    }
    return devices;
}

Device& Devices::Visible(const Request& request, Family family, const QString& parameter)
{
    const Account& caller = _accounts.Authenticate(request);
    Device* device = Find(qint64(request.Id(parameter)));
    if (!device || !device->IsVisibleTo(caller.Id) || device->IsChime() != (family == Family::Chime))
        throw Refusal::NotFound();
    return *device;
}

Device& Devices::Owned(const Request& request, Family family)
{
    Device& device = Visible(request, family);
    if (device.OwnerId != _accounts.Authenticate(request).Id)
        throw Refusal(403, "Only the owner of the device can do that.");
    return device;
}

Json Devices::Summary(const Device& device)
{
    Json summary{
        {"id", device.Id}, {"description", device.Description}, {"device_id", device.DeviceId}, {"kind", device.Kind}};
    if (const Account* owner = _accounts.FindById(device.OwnerId)) {
        summary["owner"] = {{"id", owner->Id},
                            {"email", owner->Email},
                            {"first_name", owner->FirstName},
                            {"last_name", owner->LastName}};
    }
    return summary;
}

void Devices::_addDemoDevices()
{
    const auto atHome = [this](Device device) {
        device.OwnerId = _accounts.Demo().Id;
        device.Address = "18 Alder Lane, Portland, OR 97214";
        device.Latitude = 45.5152;
        device.Longitude = -122.6484;
        Add(device);
    };
    atHome({.Id = DemoDevice::FrontDoor, .Kind = "doorbell_v3", .Description = "Front Door", .BatteryLife = 82});
    atHome({.Id = DemoDevice::SideGate, .Kind = "hwb_v1", .Description = "Side Gate", .ExternalConnection = true});
    atHome({.Id = DemoDevice::Backyard,
            .Kind = "mounto_cam",
            .Description = "Backyard",
            .FirmwareVersion = "mnc-1.6.2",
            .BatteryLife = 47});
    atHome({.Id = DemoDevice::Hallway, .Kind = "chime", .Description = "Hallway Chime", .ExternalConnection = true});
    Add({.Id = DemoDevice::NeighboursPorch,
         .OwnerId = _accounts.Neighbour().Id,
         .Kind = "doorbell",
         .Description = "Noor's Porch",
         .Address = "20 Alder Lane, Portland, OR 97214",
         .Latitude = 45.5152,
         .Longitude = -122.6481,
         .BatteryLife = 64,
         .SharedWith = {_accounts.Demo().Id}});
}

void Devices::_routeAlerts(Host& api, const QString& prefix, std::set<qint64> Device::* unsubscribed)
{
    api.Route(prefix + "subscribe", [this, unsubscribed](const Request& request) {
        (Visible(request).*unsubscribed).erase(_accounts.Authenticate(request).Id);
        return Answer::NoContent();
    });
    api.Route(prefix + "unsubscribe", [this, unsubscribed](const Request& request) {
        (Visible(request).*unsubscribed).insert(_accounts.Authenticate(request).Id);
        return Answer::NoContent();
    });
}

Json Devices::_describe(const Device& device, const Account& viewer)
{
    Json json = Summary(device);
    json.update({{"owned", device.OwnerId == viewer.Id},
                 {"firmware_version", device.FirmwareVersion},
                 {"address", device.Address},
                 {"latitude", device.Latitude},
                 {"longitude", device.Longitude},
                 {"time_zone", device.TimeZone},
                 {"battery_life", device.BatteryLife},
                 {"external_connection", device.ExternalConnection},
                 {"features", device.Features},
                 {"settings", device.Settings},
                 {"subscribed", !device.Unsubscribed.contains(viewer.Id)},
                 {"subscribed_motions", !device.UnsubscribedMotions.contains(viewer.Id)}});
    return json;
}

Answer Devices::_list(const Request& request)
{
    const Account& caller = _accounts.Authenticate(request);
    Json groups;
    for (const char* group : {"porchlets", "authorized_porchlets", "chimes", "mounto_cams"})
        groups[group] = Json::array();
    for (const Device* device : Of(caller)) {
        const char* doorbells = device->OwnerId == caller.Id ? "porchlets" : "authorized_porchlets";
        const char* others = device->IsCamera() ? "mounto_cams" : doorbells;
        groups[device->IsChime() ? "chimes" : others].push_back(_describe(*device, caller));
    }
    return Answer::Ok(groups);
}

Answer Devices::_update(Family family, const Request& request)
{
    Device& device = Owned(request, family);
    device = Updated(device, request);
    return Answer::NoContent();
}

Answer Devices::_remove(Family family, const Request& request)
{
    // Whoever it is only shared with gives up the share.
    Device& device = Visible(request, family);
    if (!device.SharedWith.erase(_accounts.Authenticate(request).Id))
        Remove(device.Id);
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
