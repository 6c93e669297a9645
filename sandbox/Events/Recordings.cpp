/*
 * Serves the history and the recordings straight from the map in Events, without a copy of its
 * own. The history routes choose the devices and leave the paging to _page. The recording and
 * sharing routes pass through _recorded, which lets only finished events with a ready recording
 * by. Sharing sets a flag on the event, and the public page relies on that flag alone.
 */
#include "Recordings.h"

#include "Pevra.Toolkit/Format.h"

namespace Pevra::Sandbox {

namespace {

constexpr auto Clip = "Recording.mp4";
constexpr quint64 DefaultPageSize = 30;

const char* WordFor(EventKind kind)
{
    // Indexed by the enumerator's value, so the words must stay in the order of EventKind.
    return std::array{"ding", "motion", "on_demand"}[qToUnderlying(kind)];
}

QString StatusOf(const Event& event)
{
    // RecordingStatus is "ready" from the start, so an event in progress has to hide it.
    return Events::IsActive(event) ? "processing" : event.RecordingStatus;
}

QString TextOf(const QDateTime& time)
{
    // Demo events carry a fixed offset, so 14:00 at +02:00 becomes 12:00 with a "Z".
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Tells a missing field, which leaves the choice to the caller, from one such as "abc", which ends
// the request with a 422.
std::optional<quint64> OptionalNumber(const Request& request, const QString& name)
{
    const auto text = request.Field(name);
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const quint64 number = text->toULongLong(&isNumber);
    if (!isNumber)
        throw Refusal::Invalid(name, "is not a number");
    return number;
}

} // namespace

Recordings::Recordings(World& world) : _world(world), _devices(world.Get<Devices>()), _events(world.Get<Events>())
{
    world.Api.Route("GET porchlets/history", [this](const Request& request) {
        return _page(request, _devices.Of(_world.Get<Accounts>().Authenticate(request)));
    });
    world.Api.Route("GET porchlets/{id}/history",
                    [this](const Request& request) { return _page(request, {&_devices.Visible(request)}); });
    world.Api.Route("DELETE dings/{id}", [this](const Request& request) {
        // The cast copies the id, so the key does not live inside the element that is being
        // erased.
        _events.All.erase(quint64(_events.Visible(request).Id));
        return Answer::NoContent();
    });
    world.Api.Route("GET dings/{id}/recording", [this](const Request& request) {
        _recorded(request);
        return Answer::Asset(Clip);
    });
    world.Api.Route("GET dings/{id}/permanent_recording", this, &Recordings::_share);
    world.Site.Route("GET share/{id}", this, &Recordings::_publicPage);
}

Json Recordings::_describe(const Event& event)
{
    // Stays null when the status is empty, and the client sees "recording": null.
    Json recording;
    if (const QString status = StatusOf(event); !status.isEmpty()) {
        recording = {{"status", status},
                     {"url", _world.Api.Url(Format("dings/{0}/recording", event.Id))},
                     {"url_expires_at", TextOf(event.Created.addDays(180))}};
    }
    return {{"id", event.Id},
            {"kind", WordFor(event.Kind)},
            {"created_at", TextOf(event.Created)},
            {"answered", event.IsAnswered},
            {"favorite", event.IsFavorite},
            {"porchlet", {{"id", event.DeviceId}, {"description", _devices.Get(event.DeviceId).Description}}},
            {"recording", recording}};
}

Answer Recordings::_page(const Request& request, const std::vector<Device*>& devices)
{
    const quint64 limit = OptionalNumber(request, "limit").value_or(DefaultPageSize);
    const auto olderThan = OptionalNumber(request, "older_than");
    auto& all = _events.All;
    Json entries = Json::array();
    // lower_bound finds the first id that is not below older_than, and a reverse iterator made
    // from it points to the element before. With ids 10 to 13 and older_than 12, the page starts
    // at 11, so a client can pass the last id it got. The limit counts matching entries only, so
    // events of other devices do not shorten a page.
    for (auto next = std::reverse_iterator(olderThan ? all.lower_bound(*olderThan) : all.end());
         next != all.rend() && entries.size() < limit; ++next) {
        if (std::ranges::count(devices, next->second.DeviceId, &Device::Id) > 0)
            entries.push_back(_describe(next->second));
    }
    return Answer::Ok(entries);
}

Event& Recordings::_recorded(const Request& request)
{
    Event& event = _events.Visible(request);
    if (StatusOf(event) != "ready")
        throw Refusal(404, "This event has no recording.");
    return event;
}

Answer Recordings::_share(const Request& request)
{
    Event& event = _recorded(request);
    // Sharing again changes nothing and gives the same address.
    event.IsShared = true;
    return Answer::Ok({{"recording", {{"permanent_url", _world.Site.Url(Format("share/{0}", event.Id))}}}});
}

Answer Recordings::_publicPage(const Request& request)
{
    // Nobody is authenticated here: the page is open to whoever has the address, from the first
    // sharing until the event is deleted.
    const auto found = _events.All.find(request.Id());
    if (found == _events.All.end() || !found->second.IsShared)
        throw Refusal::NotFound();
    return Answer::Asset(Clip);
}

} // namespace Pevra::Sandbox
