#include "Chimes.h"

#include "DeviceSettings.h"

namespace Pevra::Sandbox {

Chimes::Chimes(World& world) : _devices(world.Get<Devices>())
{
    world.Api.Route("POST chimes/{id}/play_sound", [this](const Request& request) {
        _devices.Visible(request, Devices::Family::Chime);
        return Answer::NoContent();
    });
    world.Api.Route("GET chimes/{id}/linked_porchlets", [this](const Request& request) {
        return Answer::Ok({{"linked_porchlets", _linkedTo(_devices.Visible(request, Devices::Family::Chime))}});
    });
    world.Api.Route("GET porchlets/{id}/linked_chimes", [this](const Request& request) {
        return Answer::Ok({{"linked_chimes", _linkedTo(_devices.Visible(request))}});
    });
    world.Api.Route("POST chimes/{id}/porchlets/{porchlet}/chime_porchlet_link", this, &Chimes::_link);
    world.Api.Route("PUT chimes/{id}/porchlets/{porchlet}/chime_porchlet_link", this, &Chimes::_updateLink);
}

ChimeLink* Chimes::Find(qint64 chimeId, qint64 porchletId)
{
    const auto found = std::ranges::find_if(
        Links, [&](const ChimeLink& link) { return link.ChimeId == chimeId && link.PorchletId == porchletId; });
    return found == Links.end() ? nullptr : &*found;
}

Json Chimes::_linkedTo(const Device& device)
{
    Json entries = Json::array();
    for (const ChimeLink& link : Links) {
        if (device.Id != link.ChimeId && device.Id != link.PorchletId)
            continue;
        if (const Device* other = _devices.Find(device.IsChime() ? link.PorchletId : link.ChimeId)) {
            entries.push_back(_devices.Summary(*other));
            entries.back().update({{"call_alerts", link.CallAlerts}, {"motion_alerts", link.MotionAlerts}});
        }
    }
    return entries;
}

ChimeLink Chimes::_requestedLink(const Request& request)
{
    return {.ChimeId = _devices.Owned(request, Devices::Family::Chime).Id,
            .PorchletId = _devices.Visible(request, Devices::Family::DoorbellOrCamera, "porchlet").Id,
            .CallAlerts = RequireFlag(request, "chime_porchlet_link[call_alerts]"),
            .MotionAlerts = RequireFlag(request, "chime_porchlet_link[motion_alerts]")};
}

Answer Chimes::_link(const Request& request)
{
    const ChimeLink link = _requestedLink(request);
    if (Find(link.ChimeId, link.PorchletId))
        throw Refusal::Invalid("chime", "is already linked to this device");
    Links.push_back(link);
    return Answer::NoContent();
}

Answer Chimes::_updateLink(const Request& request)
{
    const ChimeLink link = _requestedLink(request);
    ChimeLink* existing = Find(link.ChimeId, link.PorchletId);
    if (!existing)
        throw Refusal::NotFound();
    *existing = link;
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
