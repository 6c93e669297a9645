#pragma once

#include "Handle.h"
#include "Pevra.Linphone/ICallEngine.h"

#include <linphone/core.h>

namespace Pevra {

/// Keeps the library off the console and, when enabled, hands its log to the listener for as long as it lives.
class LibraryLog
{
public:
    LibraryLog(bool isEnabled, ICallEngineListener& listener);
    ~LibraryLog();

private:
    Handle<LinphoneLoggingServiceCbs> _callbacks;
};

} // namespace Pevra
