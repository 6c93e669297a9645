#pragma once

#include <QString>

#include <functional>

namespace Pevra {

using SignalHandler = std::function<void(const QString& signalName)>;

/// Named signals between the application's processes. See Signals.
class IPevraIpcService
{
public:
    virtual ~IPevraIpcService() = default;

    virtual void RaiseSignal(const QString& signalName) = 0;
    /// Calls the handler each time the signal is raised.
    virtual void OnSignal(const QString& signalName, SignalHandler signalHandler) = 0;
};

} // namespace Pevra
