#pragma once

#include "ISipSession.h"

#include <memory>

namespace Pevra {

/// Opens and steers live calls.
class ISipService
{
public:
    virtual ~ISipService() = default;

    virtual Task<bool> IsInCall() = 0;
    /// Null when there is none.
    virtual Task<std::shared_ptr<ISipSession>> CurrentSession() = 0;
    virtual Task<std::shared_ptr<ISipSession>> Connect(Ding ding) = 0;
    /// Tries the event's endpoints one after another.
    virtual Task<std::shared_ptr<ISipSession>> ConnectMultiple(Ding ding) = 0;
    virtual Task<bool> ResumeCall(Ding ding, std::shared_ptr<ISipSession> sipSession) = 0;
    /// `switchTo` names the call to go on with, if any.
    virtual Task<bool> HangupCall(Ding ding, std::shared_ptr<ISipSession> sipSession, QString switchTo) = 0;
    virtual Task<double> GetCurrentCallQuality(std::shared_ptr<ISipSession> sipSession) = 0;
    virtual Task<bool> PauseCall(Ding ding, std::shared_ptr<ISipSession> sipSession) = 0;
    /// Starts the live-call component, once.
    virtual Task<> Initialize() = 0;
    virtual Task<bool> IsInitialized() = 0;
    /// Readies the component for a call that is likely to follow, without waiting for it.
    virtual void Prepare() = 0;
};

} // namespace Pevra
