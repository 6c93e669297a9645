#pragma once

#include "PushRelay.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Sandbox {

/// Where each sign-in wants its notifications, and the toast that the cloud sends there for each press and motion.
class PushRegistrations : public Feature
{
public:
    explicit PushRegistrations(World& world);

    /// The channel's address by the token of the sign-in that registered it.
    std::map<QString, QString> Channels;

private:
    Answer _register(const Request& request);
    void _announce(const Event& event);

    Accounts& _accounts;
    Devices& _devices;
    PushRelay& _relay;
};

} // namespace Pevra::Sandbox
