/*
 * Tells the container which class to build for which interface. PerContainer asks for one instance
 * that the whole container shares; the other bindings leave the scope to the default of Bind.
 */
#include "PevraAppBindings.h"

#include "Common/LastSeenActivity.h"

#include "Activators/PevraAppActivator.h"
#include "AppBootstrapper.h"
#include "BackgroundTaskRegistrar.h"
#include "DeviceSetupWorkflow.h"
#include "FrameLocator.h"
#include "IncomingDingHandler.h"
#include "LinkModelService.h"
#include "Navigation/DeviceNavigation.h"
#include "Navigation/MainNavigation.h"
#include "Navigation/MotionSettingsNavigation.h"
#include "Pevra.Linphone/LinphoneService.h"
#include "Pevra.Sip.Linphone/LinphoneSipService.h"
#include "Pevra.Toolkit/Messenger.h"

namespace Pevra {

void PevraAppBindings::Load(Bindings& bindings)
{
    // Shared, so that what one view model sends goes out on the same messenger that the others are
    // given.
    bindings.Bind<Messenger>(Scope::PerContainer);
    bindings.Bind<IAppBootstrapper, AppBootstrapper>(Scope::PerContainer);
    bindings.Bind<IFrameLocator, FrameLocator>(Scope::PerContainer);
    bindings.Bind<IIncomingDingHandler, IncomingDingHandler>(Scope::PerContainer);
    bindings.Bind<IBackgroundTaskRegistrar, BackgroundTaskRegistrar>();
    bindings.Bind<IDeviceSetupWorkflow, DeviceSetupWorkflow>();
    bindings.Bind<IActivator, PevraAppActivator>();
    bindings.Bind<ILinkModelService, LinkModelService>();
    // The links are built in the constructor, so sharing the instance also shares the link
    // objects.
    bindings.Bind<MainNavigation>(Scope::PerContainer);
    bindings.Bind<LastSeenActivity>(Scope::PerContainer);
    bindings.Bind<DeviceNavigation>(Scope::PerContainer);
    bindings.Bind<MotionSettingsNavigation>(Scope::PerContainer);
    // The diagnostics page resets the call engine through this interface, which has an effect on
    // calls only if both use the same instance.
    bindings.Bind<ILinphoneService, LinphoneService>(Scope::PerContainer);
    bindings.Bind<ISipService, LinphoneSipService>();
}

} // namespace Pevra
