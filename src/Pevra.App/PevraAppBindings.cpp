#include "PevraAppBindings.h"

#include "AppBootstrapper.h"
#include "DeviceSetupWorkflow.h"
#include "FrameLocator.h"
#include "Pevra.Toolkit/Messenger.h"

namespace Pevra {

void PevraAppBindings::Load(Bindings& bindings)
{
    bindings.Bind<Messenger>(Scope::PerContainer);
    bindings.Bind<IAppBootstrapper, AppBootstrapper>(Scope::PerContainer);
    bindings.Bind<IFrameLocator, FrameLocator>(Scope::PerContainer);
    bindings.Bind<IDeviceSetupWorkflow, DeviceSetupWorkflow>();
}

} // namespace Pevra
