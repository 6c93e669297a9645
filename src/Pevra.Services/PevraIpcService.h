#pragma once

#include "Pevra.Contracts/IPevraIpcService.h"

namespace Pevra {

/// A listener outlives the service: it ends with the process, or with the first failure of its handler.
class PevraIpcService : public IPevraIpcService
{
public:
    void RaiseSignal(const QString& signalName) override;
    void OnSignal(const QString& signalName, SignalHandler signalHandler) override;
};

} // namespace Pevra
