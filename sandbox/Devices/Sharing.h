#pragma once

#include "Devices.h"

namespace Pevra::Sandbox {

/// Who shares a device, and who is invited to. An invitation to somebody with an account takes effect at once.
class Sharing : public Feature
{
public:
    struct Invitation
    {
        qint64 InviterId = 0;
        qint64 DeviceId = 0;
        QString Email;
    };

    explicit Sharing(World& world);

    /// The open ones, by id.
    std::map<qint64, Invitation> Invitations;

private:
    Answer _listUsers(const Request& request);
    Answer _revokeUser(const Request& request);
    Answer _listInvitations(const Request& request);
    Answer _invite(const Request& request);
    Answer _revokeInvitation(const Request& request);

    Accounts& _accounts;
    Devices& _devices;
    qint64 _nextId = 7001;
};

} // namespace Pevra::Sandbox
