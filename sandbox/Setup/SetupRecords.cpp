/*
 * Runs the cloud's side of setting up a device, with the records held in memory and served over
 * four API routes. A first POST creates a record with a fresh secret key, and a second one stores
 * the hardware identifier that the application reports. Completion and every status request then
 * compare the record with the simulated new device, and the first comparison that matches adds the
 * device to the account. No status is stored: it is worked out from the record's fields for each
 * answer.
 */
#include "SetupRecords.h"

#include "NewDevice.h"
#include "Pevra.Toolkit/Clock.h"
#include "sandbox/Devices/Devices.h"

#include <QUuid>

namespace Pevra::Sandbox {

namespace {

// Ids count up from here as records are appended and none is removed: the first gets 7001, the
// third 7003.
constexpr qint64 FirstId = 7001;

double Number(const Request& request, const QString& field)
{
    bool isNumber = false;
    const double number = request.RequireFilled(field).toDouble(&isNumber);
    if (!isNumber)
        throw Refusal::Invalid(field, "is not a number");
    return number;
}

Json Describe(const SetupRecord& record)
{
    // The device is checked before the hardware identifier, so a record that has its device stays
    // "valid" even after a retry clears the identifier. Without a device, an empty identifier
    // means "started" and a filled one "completed".
    const bool isValid = record.DeviceId != 0;
    const QString created = record.Created.toUTC().toString(Qt::ISODateWithMs);
    return {{"id", record.Id},
            {"user_id", record.UserId},
            {"status", isValid                       ? "valid"
                       : record.MacAddress.isEmpty() ? "started"
                                                     : "completed"},
            {"changed_owner", false},
            {"is_first", false},
            {"porchlet_id", isValid ? Json(record.DeviceId) : Json()},
            {"porchlet_description", record.Name},
            {"porchlet_device_id", record.MacAddress},
            {"porchlet_outdated", isValid ? Json(record.IsOutdated) : Json()},
            {"porchlet_secret_key", record.SecretKey},
            {"porchlet_time_zone", "America/Los_Angeles"},
            {"metadata", {{"first_time", record.FirstTime}}},
            {"created_at", created},
            {"updated_at", created}};
}

} // namespace

SetupRecords::SetupRecords(World& world) : _world(world)
{
    world.Api.Route("POST setups", this, &SetupRecords::_begin);
    world.Api.Route("POST setups/{id}/complete", this, &SetupRecords::_complete);
    world.Api.Route("GET setups/{id}", this, &SetupRecords::_status);
    world.Api.Route("PUT setups/{id}/retry", this, &SetupRecords::_retry);
}

// Somebody else's record gets the same answer as one that does not exist, so a caller learns
// nothing about other accounts' ids. The reference stays good while further records are appended,
// because push_back on a deque does not move its elements.
SetupRecord& SetupRecords::_recordOf(const Request& request)
{
    const Account& caller = _world.Get<Accounts>().Authenticate(request);
    const auto record = std::ranges::find(_records, qint64(request.Id()), &SetupRecord::Id);
    if (record == _records.end() || record->UserId != caller.Id)
        throw Refusal::NotFound();
    return *record;
}

// Leaves the record as it is until everything agrees, so it can be called on each request. The new
// device must be online under the reported hardware identifier and must hold this record's id and
// secret key. The id is compared as text: record 7001 needs "7001".
void SetupRecords::_admitDevice(SetupRecord& record)
{
    auto& newDevice = _world.Get<NewDevice>();
    const auto& given = newDevice.Accepted();
    if (record.MacAddress != newDevice.MacAddress() || !newDevice.IsOnline() ||
        given["object_id"] != QString::number(record.Id) || given["client/secret_key"] != record.SecretKey)
        return;

    Device& device = _world.Get<Devices>().Add({.OwnerId = record.UserId,
                                                .Kind = newDevice.Kind,
                                                .Description = record.Name,
                                                .DeviceId = record.MacAddress,
                                                .Address = record.Address,
                                                .Latitude = record.Latitude,
                                                .Longitude = record.Longitude});
    // The chime type is stored for every set-up but reaches the settings of hard-wired devices
    // only.
    if (device.IsHardWired()) {
        device.ExternalConnection = true;
        device.Settings["chime_settings"]["type"] = record.ChimeType;
    }
    // A DeviceId other than 0 is what makes Describe report the record as valid.
    record.DeviceId = device.Id;
    record.IsOutdated = newDevice.IsOutdated;
    // Has to come last, since the lines above still read the kind and IsOutdated of the device
    // being admitted.
    newDevice.UnboxNext();
}

Answer SetupRecords::_begin(const Request& request)
{
    // The braces evaluate the fields in order and before the append. The caller is therefore
    // authenticated first, a refused field leaves no record and uses up no id, and the size still
    // excludes the new record: with two stored, the id is 7001 + 2 = 7003.
    _records.push_back({.Id = FirstId + std::ssize(_records),
                        .UserId = _world.Get<Accounts>().Authenticate(request).Id,
                        .Name = request.RequireFilled("setup[porchlet_description]"),
                        .Address = request.Require("setup[porchlet_address]"),
                        .Latitude = Number(request, "setup[porchlet_latitude]"),
                        .Longitude = Number(request, "setup[porchlet_longitude]"),
                        .ChimeType = int(Number(request, "setup[metadata][hwb_chime_type]")),
                        .FirstTime = request.RequireFilled("setup[metadata][first_time]"),
                        .SecretKey = QUuid::createUuid().toString(QUuid::Id128),
                        .Created = Clock::Current().Now()});
    return Answer::Ok(Describe(_records.back()), 201);
}

Answer SetupRecords::_complete(const Request& request)
{
    SetupRecord& record = _recordOf(request);
    // The value is dropped; the call is made only for its check.
    request.Require("metadata[network_config_ssid]");
    record.MacAddress = request.RequireFilled("porchlet_device_id");
    // If the device is online already, the record becomes valid within this request; otherwise a
    // later status request does it.
    _admitDevice(record);
    return Answer::NoContent();
}

// Changes state although it is a GET: polling it is how a device that comes online after the
// completion gets into the account.
Answer SetupRecords::_status(const Request& request)
{
    SetupRecord& record = _recordOf(request);
    _admitDevice(record);
    return Answer::Ok(Describe(record));
}

Answer SetupRecords::_retry(const Request& request)
{
    // The id and the secret key stay the same, so the application can complete the same record
    // again.
    _recordOf(request).MacAddress.clear();
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
