#pragma once

#include "Devices.h"

namespace Pevra::Sandbox {

/// What a chime sounds for.
struct ChimeLink
{
    qint64 ChimeId = 0;
    qint64 PorchletId = 0;
    bool CallAlerts = false;
    bool MotionAlerts = false;
};

/// The links between chimes and doorbells or cameras, and the chimes' test sound.
class Chimes : public Feature
{
public:
    explicit Chimes(World& world);

    /// Null when the two are not linked.
    ChimeLink* Find(qint64 chimeId, qint64 porchletId);

    std::vector<ChimeLink> Links{{DemoDevice::Hallway, DemoDevice::FrontDoor, true, false}};

private:
    Json _linkedTo(const Device& device);
    ChimeLink _requestedLink(const Request& request);
    Answer _link(const Request& request);
    Answer _updateLink(const Request& request);

    Devices& _devices;
};

} // namespace Pevra::Sandbox
