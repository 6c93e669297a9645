#pragma once

#include "RecordingActivator.h"

#include "Pevra.Contracts/IPevraStringFunctions.h"
#include "Pevra.Platform/Voice/VoiceCommandSet.h"

namespace Pevra {

/// Carries out a spoken command: the recent activity, or a device's live view or latest recording.
class VoiceCommandActivator : public Owner
{
public:
    VoiceCommandActivator(std::shared_ptr<IFrameLocator> frame, std::shared_ptr<ISessionService> sessionService,
                          std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                          std::shared_ptr<IPevraStringFunctions> pevraStringFunctions,
                          std::shared_ptr<RecordingActivator> recordings);

    /// Makes the packaged commands known to the platform.
    void Install() const;

    /// Never fails; a sentence that is no command is logged and leaves the window alone.
    Task<> Go(SpeechRecognitionResult result);

private:
    Task<> _carryOut(QString command, QString text);
    Task<std::shared_ptr<PevraDevice>> _deviceNamedIn(QString text);
    Task<> _openLiveView(std::shared_ptr<PevraDevice> device);
    Task<> _openRecording(std::shared_ptr<PevraDevice> device);

    Logger _log{"VoiceCommandActivator"};
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    const std::shared_ptr<IPevraStringFunctions> _pevraStringFunctions;
    const std::shared_ptr<RecordingActivator> _recordings;
};

} // namespace Pevra
