/*
 * Compares the toast's argument with the one action it knows; a run without an argument raises
 * nothing.
 */
#include "DismissDingHandler.h"

#include "TaskBootstrapper.h"

#include "Pevra.Contracts/IPevraIpcService.h"
#include "Pevra.Contracts/Signals.h"

namespace Pevra {

Task<> DismissDingHandler::Run(BackgroundTaskInstance instance)
{
    if (instance.ToastArgument == "dismiss")
        TaskBootstrapper().Service<IPevraIpcService>()->RaiseSignal(Signals::DismissDing);
    co_return;
}

} // namespace Pevra
