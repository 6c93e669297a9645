#pragma once

#include "Events.h"

namespace Pevra::Sandbox {

/// The routes of past events: the history, and each event's recording, public page and deletion.
class Recordings : public Feature
{
public:
    explicit Recordings(World& world);

private:
    Json _describe(const Event& event);
    Answer _page(const Request& request, const std::vector<Device*>& devices);
    Event& _recorded(const Request& request);
    Answer _share(const Request& request);
    Answer _publicPage(const Request& request);

    World& _world;
    Devices& _devices;
    Events& _events;
};

} // namespace Pevra::Sandbox
