/*
 * Holds the events in a map by id and answers the routes that list, describe and steer them. New
 * events come from Raise or from a live view request, and both pass through _start, which stamps,
 * stores and announces them. Whether an event is in progress is not stored but worked out from
 * ActiveUntil and the clock, so hanging up and keeping alive merely change that time. Routes with
 * an event's id in their path go through Visible, which checks the caller first.
 */
#include "Events.h"

#include "DemoHistory.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra::Sandbox {

Events::Events(World& world) : _accounts(world.Get<Accounts>()), _devices(world.Get<Devices>())
{
    // Added oldest first, so that the ids rise with time. These events have no ActiveUntil and
    // therefore count as completed.
    for (Event& event : DemoHistory(Clock::Current().Now()))
        Add(std::move(event));

    world.Api.Route("GET dings/active", this, &Events::_active);
    world.Api.Route("GET dings/{id}",
                    [this](const Request& request) { return Answer::Ok(_describe(Visible(request))); });
    world.Api.Route("POST dings/{id}/hang-up", [this](const Request& request) {
        // An invalid time makes IsActive false at once, while the event itself stays in the
        // history.
        Visible(request).ActiveUntil = {};
        return Answer::NoContent();
    });
    world.Api.Route("POST dings/{id}/keep-alive", this, &Events::_keepAlive);
    world.Api.Route("PUT dings/{id}/connection", this, &Events::_takeReport);
    world.Api.Route("POST porchlets/{id}/vod", this, &Events::_requestLiveView);
}

// With owner 1, shared with 2 and 3, and 2 in Unsubscribed, a press is told to 1 and 3. Motion has
// its own list, and a live view ignores both. The reference returned stays valid until the event
// is erased from All.
Event& Events::Raise(EventKind kind, qint64 deviceId)
{
    const Device& device = _devices.Get(deviceId);
    std::set<qint64> audience = device.SharedWith;
    audience.insert(device.OwnerId);
    if (kind != EventKind::LiveView) {
        for (const qint64 id : kind == EventKind::Press ? device.Unsubscribed : device.UnsubscribedMotions)
            audience.erase(id);
    }
    return _start({.DeviceId = deviceId, .Kind = kind, .Audience = audience});
}

Event& Events::Add(Event event)
{
    // An id that is already set leaves the counter alone, and replaces the event that has the same
    // id, if there is one.
    if (event.Id == 0)
        event.Id = _nextId++;
    const quint64 id = event.Id;
    return All[id] = std::move(event);
}

// The end is excluded: with a lifetime of 60 s, an event from 12:00:00 is completed at 12:01:00
// sharp.
bool Events::IsActive(const Event& event)
{
    return event.ActiveUntil.isValid() && Clock::Current().Now() < event.ActiveUntil;
}

Event& Events::Visible(const Request& request)
{
    const Account& caller = _accounts.Authenticate(request);
    const auto found = All.find(request.Id());
    // An unknown event, a device that is gone and a device that the caller may not see all give
    // the same 404.
    const Device* device = found == All.end() ? nullptr : _devices.Find(found->second.DeviceId);
    if (!device || !device->IsVisibleTo(caller.Id))
        throw Refusal::NotFound();
    return found->second;
}

Event& Events::_start(Event event)
{
    event.Created = Clock::Current().Now();
    event.ActiveUntil = event.Created.addMSecs(Lifetime.count());
    event.Endpoints = Endpoints;
    // Stored before the observers run, so that they get the event in the map and what they change
    // in it lasts.
    Event& started = Add(std::move(event));
    for (const auto& observer : _observers)
        observer(started);
    return started;
}

Json Events::_describe(const Event& event)
{
    const Device& device = _devices.Get(event.DeviceId);
    Json endpoints = Json::array();
    // The names bind by position, so they must follow the order of CallEndpoint's fields.
    for (const auto& [uri, port, transport, timeout] : event.Endpoints)
        endpoints.push_back({{"uri", uri}, {"port", port}, {"transport", transport}, {"timeout", timeout}});
    // An event without endpoints, such as those of the demo history, gets an empty address and
    // port 0.
    const CallEndpoint first = event.Endpoints.empty() ? CallEndpoint() : event.Endpoints.front();
    return {{"id", event.Id},
            {"state", IsActive(event) ? "ringing" : "completed"},
            {"motion", event.Kind == EventKind::Motion},
            {"porchlet_id", device.Id},
            {"porchlet_description", device.Description},
            {"device_kind", device.Kind},
            {"protocol", "sip"},
            {"sip_from", "sip:client@127.0.0.1"},
            {"sip_to", first.Uri},
            {"sip_server_ip", "127.0.0.1"},
            {"sip_server_port", first.Port},
            {"sip_server_tls", true},
            {"sip_session_id", Format("session-{0}", event.Id)},
            {"audio_jitter_buffer_ms", 60},
            {"video_jitter_buffer_ms", 60},
            {"sip_endpoints", endpoints}};
}

Answer Events::_active(const Request& request)
{
    const Account& caller = _accounts.Authenticate(request);
    Json events = Json::array();
    for (const auto& [id, event] : All) {
        // Find leaves out events whose device has gone, before _describe looks the device up.
        if (event.Audience.contains(caller.Id) && IsActive(event) && _devices.Find(event.DeviceId))
            events.push_back(_describe(event));
    }
    return Answer::Ok(events);
}

Answer Events::_requestLiveView(const Request& request)
{
    // Only the caller is told of a live view. The answer is empty, and the client finds the event
    // among the active ones.
    _start({.DeviceId = _devices.Visible(request).Id,
            .Kind = EventKind::LiveView,
            .IsAnswered = true,
            .Audience = {_accounts.Authenticate(request).Id}});
    return Answer::NoContent();
}

Answer Events::_keepAlive(const Request& request)
{
    // A finished event is not revived, and the client gets the same 204 either way.
    if (Event& event = Visible(request); IsActive(event))
        event.ActiveUntil = Clock::Current().Now().addMSecs(Lifetime.count());
    return Answer::NoContent();
}

Answer Events::_takeReport(const Request& request)
{
    Event& event = Visible(request);
    // Builds the nested form name, such as "[connection][client_device_metadata][quality]". Most
    // fields are only required and their values ignored.
    const auto require = [&](const QString& name) {
        return request.Require(Format("[connection][client_device_metadata][{0}]", name));
    };
    for (const char* name : {"app_open_time", "sip_connection_time", "error", "hang_up_time", "hang_up_reason",
                             "hang_up_code", "quality", "always_wifi"})
        require(name);
    for (const char* measure : {"avg", "min", "max"}) {
        for (const char* stream : {"audio_in", "audio_out", "video_in", "video_out"})
            require(Format("{0}_bandwith_{1}", measure, stream));
    }
    // A click time other than "0" marks the event as answered. Because of the "or", a later report
    // with "0" does not take that back.
    event.IsAnswered |= require("answer_click_time") != "0";
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
