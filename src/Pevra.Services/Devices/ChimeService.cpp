/*
 * Sends chime requests and reads which chimes and doorbells are linked. Changes are built as forms
 * and go through _write, which logs a failure and passes it on. The two list calls combine the
 * cloud's links with the account's devices, so that a caller gets existing links first and then
 * the devices that could still be linked.
 */
#include "ChimeService.h"

#include "DeviceForms.h"
#include "DeviceJson.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Logged.h"

namespace Pevra {

namespace {

/// The links, followed by those of the devices that could be linked and are not listed yet.
std::vector<LinkedPevraDevice> WithLinkable(std::vector<LinkedPevraDevice> links,
                                            const std::vector<std::shared_ptr<PevraDevice>>& devices,
                                            bool (*isLinkable)(const PevraDevice&))
{
    for (const auto& device : devices) {
        // Matching on the id keeps a linked device from appearing twice. With links 1 and 2 and
        // linkable devices 2 and 3, the result is 1, 2, 3. ReadLink sets IsLinked on the real
        // links; nothing here sets it on the added ones.
        if (isLinkable(*device) && std::ranges::count(links, device->Id, &LinkedPevraDevice::Id) == 0)
            links.push_back(LinkedPevraDevice::Of(*device, device->Owner));
    }
    return links;
}

bool IsOwnChime(const PevraDevice& device)
{
    // A chime that someone else owns is not offered for linking, though it still appears if the
    // cloud lists it as linked.
    return DeviceKinds::IsChimeFamily(device.Kind) && device.IsOwner;
}

bool IsDoorbellOrCamera(const PevraDevice& device)
{
    // Whatever is not a chime counts here, whoever owns it.
    return !DeviceKinds::IsChimeFamily(device.Kind);
}

} // namespace

ChimeService::ChimeService(std::shared_ptr<IConfigurationService> configurationService,
                           std::shared_ptr<ISessionService> sessionService,
                           std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : SignedInServiceBase("ChimeService", std::move(configurationService), std::move(sessionService),
                          FieldOrder::VersionFirst),
      _pevraDeviceService(std::move(pevraDeviceService))
{}

Task<> ChimeService::PlaySound(qint64 id)
{
    return _write(Form("POST", Format("chimes/{0}/play_sound", id)), "Exception playing Chime test sound");
}

Task<> ChimeService::Update(qint64 id, QString name, qint64 volume)
{
    // Name and volume travel together, so a caller that changes one must also pass the current
    // value of the other.
    const RequestParams settings{{"chime[description]", name}, {"chime[settings][volume]", volume}};
    return _write(Form("PUT", Format("chimes/{0}", id), settings), "Exception updating chime settings");
}

Task<> ChimeService::Address(qint64 id, QString address, double longitude, double latitude)
{
    const auto location = LocationForm("chime", address, longitude, latitude);
    return _write(Form("PUT", Format("chimes/{0}", id), location), "Exception updating chime address");
}

Task<> ChimeService::Remove(qint64 id)
{
    return _write(Form("DELETE", Format("chimes/{0}", id)), "Exception removing chime");
}

Task<std::vector<LinkedPevraDevice>> ChimeService::LinkedPorchlets(qint64 id)
{
    // The reading is a coroutine of its own, so that Logged can take it as a task, along with the
    // failure text and an empty list.
    return Logged(*this, _log, "Exception returning linked porchlets", _linkedPorchlets(id), {});
}

Task<std::vector<LinkedPevraDevice>> ChimeService::LinkedChimes(qint64 porchletId)
{
    return Logged(*this, _log, "Exception getting linked chimes", _linkedChimes(porchletId), {});
}

Task<> ChimeService::Link(qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts, QString /*kind*/)
{
    // Creating and updating a link differ in the HTTP method alone; path and fields are the same.
    // The kind is not sent.
    return _link("POST", chimeId, porchletId, callAlerts, motionAlerts);
}

Task<> ChimeService::UpdateLink(qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts, QString /*kind*/)
{
    return _link("PUT", chimeId, porchletId, callAlerts, motionAlerts);
}

Task<std::vector<LinkedPevraDevice>> ChimeService::_linkedPorchlets(qint64 id)
{
    // The devices are fetched before the links, so if this throws, the link request is not sent.
    const auto devices = co_await _pevraDeviceService->List();
    const auto answer = co_await RequestObject(Query("GET", Format("chimes/{0}/linked_porchlets", id)));
    const auto links = Read::Objects(Read::Array(answer, "linked_porchlets"), ReadLink);
    // Chimes are filtered out here, since a chime is linked to doorbells and cameras.
    co_return WithLinkable(links, devices, IsDoorbellOrCamera);
}

Task<std::vector<LinkedPevraDevice>> ChimeService::_linkedChimes(qint64 porchletId)
{
    const auto answer = co_await RequestObject(Query("GET", Format("porchlets/{0}/linked_chimes", porchletId)));
    std::vector<LinkedPevraDevice> links;
    // Anything but an array counts as no links, and the user's own chimes are then still offered.
    if (const auto& linked = Read::Member(answer, "linked_chimes"); linked.is_array())
        links = Read::Objects(linked, ReadLink);
    co_return WithLinkable(links, co_await _pevraDeviceService->List(), IsOwnChime);
}

Task<> ChimeService::_link(const QByteArray& method, qint64 chimeId, qint64 porchletId, bool callAlerts,
                           bool motionAlerts)
{
    // Both ids are in the path: chime 7 and doorbell 12 give
    // chimes/7/porchlets/12/chime_porchlet_link.
    const auto path = Format("chimes/{0}/porchlets/{1}/chime_porchlet_link", chimeId, porchletId);
    const RequestParams alerts{{"chime_porchlet_link[call_alerts]", callAlerts},
                               {"chime_porchlet_link[motion_alerts]", motionAlerts}};
    return _write(Form(method, path, alerts), "Exception linking chime");
}

// Takes its arguments by value because the callers return the task without awaiting it: their
// locals are gone by the time the coroutine resumes.
Task<> ChimeService::_write(HttpRequest request, QString failure)
{
    try {
        co_await Request(request);
    } catch (const std::exception& error) {
        _log.Error(error, failure);
        // Rethrown so that whoever awaits the task learns that the change was not made.
        throw;
    }
}

} // namespace Pevra
