#pragma once

#include "ISipSession.h"

#include <memory>

namespace Pevra {

/// Shows an event that no live view has taken over.
class IIncomingDingHandler
{
public:
    virtual ~IIncomingDingHandler() = default;

    virtual Task<> Handle(Ding ding, std::shared_ptr<ISipSession> sipSession) = 0;
    /// Whether the event may be shown now.
    virtual Task<bool> CanHandle(Ding ding) = 0;
};

} // namespace Pevra
