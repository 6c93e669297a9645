#include "PevraIpcService.h"

#include "Pevra.Platform/NamedSignal.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QCoreApplication>

namespace Pevra {

void PevraIpcService::RaiseSignal(const QString& signalName)
{
    NamedSignal::Raise(signalName);
}

void PevraIpcService::OnSignal(const QString& signalName, SignalHandler signalHandler)
{
    try {
        auto* listener = new NamedSignal(signalName, QCoreApplication::instance());
        QObject::connect(listener, &NamedSignal::raised, listener, [=] {
            try {
                signalHandler(signalName);
            } catch (const std::exception& error) {
                listener->disconnect();
                listener->deleteLater();
                ReportUnhandledFailure(error);
            }
        });
    } catch (const std::exception& error) {
        ReportUnhandledFailure(error);
    }
}

} // namespace Pevra
