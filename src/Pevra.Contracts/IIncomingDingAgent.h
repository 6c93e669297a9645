#pragma once

#include "ISipSession.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Pevra {

struct DingHandlingEventArgs
{
    Pevra::Ding Ding;
    std::shared_ptr<ISipSession> SipSession;
    /// Set by a handler that takes the event over, which keeps the call page from showing it.
    bool Handled = false;
};

/// Watches for events while a user is signed in, connects their calls and has them shown.
class IIncomingDingAgent : public QObject
{
    Q_OBJECT

public:
    virtual Task<> Start() = 0;
    virtual Task<> Stop() = 0;
    /// Handles an event that arrived as a notification.
    virtual Task<> Handle(quint64 dingId) = 0;
    virtual Task<> AcceptCall() = 0;
    virtual Task<> DismissCall() = 0;
    /// In seconds; -1 stops the poll.
    virtual void ChangeDingCheckInterval(int interval) = 0;
    /// The session of the event that is being handled, or null.
    virtual Task<std::shared_ptr<ISipSession>> ActiveSipSession() = 0;
    virtual Task<std::optional<Ding>> ActiveDing() = 0;

Q_SIGNALS:
    /// The event's call is connected and has not been shown yet.
    void HandlingDing(const std::shared_ptr<Pevra::DingHandlingEventArgs>& args);
    void DingHandled(const Pevra::Ding& ding);
};

} // namespace Pevra
