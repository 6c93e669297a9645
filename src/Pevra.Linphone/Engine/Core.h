#pragma once

#include "DisplayFilter.h"
#include "Handle.h"
#include "LibraryLog.h"

namespace Pevra {

/// A started liblinphone core, set up for outgoing calls over TLS to a device whose picture we draw ourselves.
class Core
{
public:
    Core(const CallEngineSettings& settings, ICallEngineListener& listener);
    ~Core();

    LinphoneCore* Get() const { return _core.get(); }

    /// Places a muted call, or throws.
    Handle<LinphoneCall> Invite(const DialRequest& request);
    /// Closes every connection to a server, so that the next call makes its own.
    void CloseConnections();

private:
    void _configureMedia(const CallEngineSettings& settings);

    LibraryLog _log;
    DisplayFilter _display;
    Handle<LinphoneCore> _core;
};

} // namespace Pevra
