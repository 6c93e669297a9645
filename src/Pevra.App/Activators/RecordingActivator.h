#pragma once

#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/ISipService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Opens the recording that a launch or a voice command asks for, unless nobody is signed in or a call is under way.
class RecordingActivator : public Owner
{
public:
    RecordingActivator(std::shared_ptr<IFrameLocator> frame, std::shared_ptr<ISessionService> sessionService,
                       std::shared_ptr<ISipService> sipService,
                       std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    /// False, and nothing happens, also when the event is not among the recent ones, or its recording is not ready.
    Task<bool> OpenEvent(quint64 eventId);
    Task<bool> Open(HistoryEntry entry);

private:
    Logger _log{"RecordingActivator"};
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<ISipService> _sipService;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
