#pragma once

#include "sandbox/Accounts/Accounts.h"

#include <QDateTime>

namespace Pevra::Sandbox {

/// The cloud's record of one set-up.
struct SetupRecord
{
    qint64 Id = 0;
    qint64 UserId = 0;
    QString Name;
    QString Address;
    double Latitude = 0;
    double Longitude = 0;
    int ChimeType = 0;
    QString FirstTime;
    QString SecretKey;
    QDateTime Created;
    /// The hardware identifier, once the application has reported the set-up complete.
    QString MacAddress;
    /// The device that it added to the account; 0 until the record is valid.
    qint64 DeviceId = 0;
    bool IsOutdated = false;
};

/// The set-up routes. A completed record becomes valid, and its device joins the account, once the new device is
/// online with the record's id and secret key.
class SetupRecords : public Feature
{
public:
    explicit SetupRecords(World& world);

    /// Null while there is none.
    const SetupRecord* Latest() const { return _records.empty() ? nullptr : &_records.back(); }

private:
    SetupRecord& _recordOf(const Request& request);
    void _admitDevice(SetupRecord& record);
    Answer _begin(const Request& request);
    Answer _complete(const Request& request);
    Answer _status(const Request& request);
    Answer _retry(const Request& request);

    World& _world;
    std::deque<SetupRecord> _records;
};

} // namespace Pevra::Sandbox
