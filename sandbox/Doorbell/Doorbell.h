#pragma once

#include "SipPhone.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Sandbox {

/// The far end of every event's call, and the commands that raise an event.
class Doorbell : public Feature
{
public:
    explicit Doorbell(World& world);

    /// From now on, events lead to a real call.
    void Start() override { Start({}); }
    void Start(const SipPhoneOptions& options);
    /// Exists once started.
    std::optional<SipPhone> Phone;

private:
    QString _raise(EventKind kind, const QStringList& arguments);

    World& _world;
};

} // namespace Pevra::Sandbox
