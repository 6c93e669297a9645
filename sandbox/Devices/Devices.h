#pragma once

#include "Device.h"
#include "sandbox/Accounts/Accounts.h"

#include <map>

namespace Pevra::Sandbox {

/// The ids of the devices that the demo account starts with.
namespace DemoDevice {

/// A battery doorbell.
constexpr qint64 FrontDoor = 101;
/// A hard-wired doorbell.
constexpr qint64 SideGate = 102;
/// A wall-mount camera.
constexpr qint64 Backyard = 103;
/// A chime, linked to the front door.
constexpr qint64 Hallway = 104;
/// A battery doorbell that the neighbour owns and shares.
constexpr qint64 NeighboursPorch = 105;

} // namespace DemoDevice

/// The cloud's devices, and the routes that list, change and remove them.
class Devices : public Feature
{
public:
    enum class Family { DoorbellOrCamera, Chime };

    explicit Devices(World& world);

    /// Gives the device what it lacks of an id, a hardware identifier and settings.
    Device& Add(Device device);
    /// Its history and links go with it.
    void Remove(qint64 id) { _devices.erase(id); }
    /// Null when there is no such device.
    Device* Find(qint64 id);
    Device& Get(qint64 id) { return _devices.at(id); }
    /// What the account owns and what is shared with it, by id.
    std::vector<Device*> Of(const Account& account);

    /// Authenticates the request and gives the device in its path; 404 unless it is the caller's to see.
    Device& Visible(const Request& request, Family family = Family::DoorbellOrCamera, const QString& parameter = "id");
    /// The same, refusing anyone but the owner with 403.
    Device& Owned(const Request& request, Family family = Family::DoorbellOrCamera);

    /// The members that name a device and its owner.
    Json Summary(const Device& device);

private:
    void _addDemoDevices();
    void _routeAlerts(Host& api, const QString& prefix, std::set<qint64> Device::* unsubscribed);
    Json _describe(const Device& device, const Account& viewer);
    Answer _list(const Request& request);
    Answer _update(Family family, const Request& request);
    Answer _remove(Family family, const Request& request);

    Accounts& _accounts;
    std::map<qint64, Device> _devices;
    qint64 _nextId = 201;
};

} // namespace Pevra::Sandbox
