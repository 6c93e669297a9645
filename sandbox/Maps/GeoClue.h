#pragma once

#include "sandbox/Network/BusService.h"
#include "sandbox/World.h"

namespace Pevra::Sandbox {

/// GeoClue's interface, once started: this machine stands at the first of the geocoder's streets.
class GeoClue : public Feature
{
public:
    explicit GeoClue(World& world);

    void Start() override { _bus.Start(); }

    bool IsAllowed = true;
    int ClientsDeleted = 0;

private:
    BusService _bus{"org.freedesktop.GeoClue2"};
};

} // namespace Pevra::Sandbox
