#include "PevraServiceBindings.h"

#include "Pevra.Services/AppMetadataService.h"
#include "Pevra.Services/ConfigurationService.h"
#include "Pevra.Services/Devices/ChimeService.h"
#include "Pevra.Services/Devices/DingService.h"
#include "Pevra.Services/Devices/PevraDeviceService.h"
#include "Pevra.Services/IncomingDingAgent.h"
#include "Pevra.Services/LiveTileService.h"
#include "Pevra.Services/NavigationService.h"
#include "Pevra.Services/PevraIpcService.h"
#include "Pevra.Services/PevraPlusPartners/AdtService.h"
#include "Pevra.Services/PevraPlusService.h"
#include "Pevra.Services/PevraStringFunctions.h"
#include "Pevra.Services/PushNotificationService.h"
#include "Pevra.Services/SessionService.h"
#include "Pevra.Services/Setup/DeviceNetworkService.h"
#include "Pevra.Services/Setup/DeviceSetupService.h"
#include "Pevra.Services/Subscription/CreditCardService.h"
#include "Pevra.Services/Subscription/NotificationService.h"
#include "Pevra.Services/Subscription/StripeCardTokenizationService.h"
#include "Pevra.Services/Subscription/SubscriptionService.h"
#include "Pevra.Services/UserHardwareService.h"
#include "Pevra.Services/UserService.h"

namespace Pevra {

void PevraServiceBindings::Load(Bindings& bindings)
{
    bindings.Bind<IUserHardwareService, UserHardwareService>();
    bindings.Bind<IConfigurationService, ConfigurationService>();
    bindings.Bind<IDeviceNetworkService, DeviceNetworkService>();
    bindings.Bind<IDeviceSetupService, DeviceSetupService>();
    bindings.Bind<ISessionService, SessionService>(Scope::PerContainer);
    bindings.Bind<IUserService, UserService>();
    bindings.Bind<IPevraDeviceService, PevraDeviceService>();
    bindings.Bind<IDingService, DingService>();
    bindings.Bind<IChimeService, ChimeService>();
    bindings.Bind<IIncomingDingAgent, IncomingDingAgent>(Scope::PerContainer);
    bindings.Bind<IAppMetadataService, AppMetadataService>(Scope::PerContainer);
    bindings.Bind<ILiveTileService, LiveTileService>();
    bindings.Bind<IPushNotificationService, PushNotificationService>();
    bindings.Bind<INavigationService, NavigationService>(Scope::PerContainer);
    bindings.Bind<IPevraIpcService, PevraIpcService>();
    bindings.Bind<IPevraPlusService, PevraPlusService>();
    bindings.Bind<IPevraStringFunctions, PevraStringFunctions>();
    bindings.Bind<INotificationService, NotificationService>();
    bindings.Bind<ISubscriptionService, SubscriptionService>();
    bindings.Bind<ICardTokenizationService, StripeCardTokenizationService>();
    bindings.Bind<ICreditCardService, CreditCardService>();
    bindings.Bind<IAdtService, AdtService>();
}

} // namespace Pevra
