#pragma once

#include "Pevra.Platform/Voice/VoiceCommandSet.h"
#include "Pevra.Toolkit/Task.h"

#include <QString>

namespace Pevra {

class Frame;

/// Coordinates the application's start, and whatever asks for it later.
class IAppBootstrapper
{
public:
    virtual ~IAppBootstrapper() = default;

    /// Called at every launch, with the id of an event to open or an empty text. It does not wait for the first page.
    virtual Task<> Start(Frame* rootFrame, QString arguments) = 0;
    /// Completes once the first page shows. Whatever else asks for the application waits for this.
    virtual Task<> WhenStarted() = 0;
    virtual Task<> Suspending() = 0;
    virtual Task<> Resuming() = 0;
    /// Never fails: a link that leads nowhere is logged.
    virtual Task<> ProtocolActivated(QString uri) = 0;
    /// Never fails either.
    virtual Task<> VoiceCommand(SpeechRecognitionResult result) = 0;
    /// The argument of the action that the user chose on a toast.
    virtual Task<> ToastNotificationArgument(QString argument) = 0;
    /// Opens the diagnostics page, unless that would end a call.
    virtual void OpenDiagnostics() = 0;
    virtual void GoBack() = 0;
};

} // namespace Pevra
