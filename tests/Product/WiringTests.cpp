/*
 * Checks the application's wiring as a whole after a launch. One test resolves the listed
 * contracts twice and compares the results to learn their lifetimes. The other goes through the
 * page files in the resources, compiles each one and creates the view model that belongs to it. A
 * new contract has to be added to a list by hand, whereas a new page is found by its file name.
 */
#include "Pevra.App/Common/ViewModelActivator.h"
#include "Pevra.App/IAppBootstrapper.h"
#include "Pevra.App/IBackgroundTaskRegistrar.h"
#include "Pevra.App/IDeviceSetupWorkflow.h"
#include "Pevra.App/ILinkModelService.h"
#include "Pevra.App/Navigation/DeviceNavigation.h"
#include "Pevra.App/Navigation/MainNavigation.h"
#include "Pevra.App/Navigation/MotionSettingsNavigation.h"
#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IAdtService.h"
#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/ICardTokenizationService.h"
#include "Pevra.Contracts/IChimeService.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/ICreditCardService.h"
#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Contracts/IDingService.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Contracts/IIncomingDingHandler.h"
#include "Pevra.Contracts/ILiveTileService.h"
#include "Pevra.Contracts/INavigationService.h"
#include "Pevra.Contracts/INotificationService.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/IPevraIpcService.h"
#include "Pevra.Contracts/IPevraPlusService.h"
#include "Pevra.Contracts/IPevraStringFunctions.h"
#include "Pevra.Contracts/IPushNotificationService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/ISipService.h"
#include "Pevra.Contracts/ISubscriptionService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Contracts/IUserService.h"
#include "Pevra.Linphone/ILinphoneService.h"
#include "Pevra.Toolkit/Messenger.h"
#include "ScreenSupport/ScreenTest.h"

#include <QDirIterator>

namespace Pevra::Testing {
namespace {

using WiringTest = ScreenTest;

// Resolves each contract twice in a row and hands both results to one check; the fold expression
// repeats this for the whole list, so one wrong contract does not hide the next.
template <typename... Contracts>
void ExpectScope(Scope scope)
{
    // The check works both ways. For PerContainer the two results must be the same object; for
    // PerResolution both sides are false when the objects differ, and a shared object fails. The
    // lambda is generic because each contract has its own type, whose name goes into the failure
    // message.
    const auto expect = [scope](auto first, auto second) {
        EXPECT_EQ(first == second, scope == Scope::PerContainer) << typeid(first).name();
    };
    (expect(ServiceLocator::Get<Contracts>(), ServiceLocator::Get<Contracts>()), ...);
}

TEST_F(WiringTest, EveryContractResolvesWithItsLifetime)
{
    Launch();
    // These must come out as a new object each time; the list after it holds those that are
    // shared.
    ExpectScope<IUserHardwareService, IConfigurationService, IUserService, IPevraDeviceService, IDingService,
                ILiveTileService, IDeviceNetworkService, IDeviceSetupService, IPushNotificationService, IChimeService,
                IPevraIpcService, IPevraPlusService, IPevraStringFunctions, INotificationService, ISubscriptionService,
                ICardTokenizationService, ICreditCardService, IAdtService, IBackgroundTaskRegistrar,
                IDeviceSetupWorkflow, IActivator, ILinkModelService, ISipService>(Scope::PerResolution);
    ExpectScope<ISessionService, IIncomingDingAgent, IAppMetadataService, INavigationService, Messenger,
                IAppBootstrapper, IFrameLocator, IIncomingDingHandler, MainNavigation, DeviceNavigation,
                MotionSettingsNavigation, ILinphoneService>(Scope::PerContainer);
}

TEST_F(WiringTest, EveryPagesMarkupCompilesAndHasItsViewModel)
{
    Launch();
    QDirIterator files(":/qt/qml/Pevra/App/Pages", {"*Page.qml"}, QDir::Files, QDirIterator::Subdirectories);
    // If the folder were moved or renamed, the loop would run zero times and the test would pass
    // without checking a page.
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        // The iterator gives paths such as ":/qt/qml/Pevra/App/Pages/MainPage.qml", and "qrc" in
        // front turns that into a URL. The window's own engine is used so that the markup compiles
        // with the application's imports. The component is compiled but no page is created from
        // it.
        const QQmlComponent markup(qmlEngine(Window()), QUrl("qrc" + files.next()));
        // Comparing the text, not asking for a flag, puts the compile errors into the failure
        // message.
        EXPECT_EQ(markup.errorString(), "");
        const auto& pages = ViewModelActivator::Instance();
        // The file's base name, such as MainPage, is the key to the page. fileInfo speaks of the
        // entry that next last returned, so it must come after that call.
        EXPECT_NO_THROW(pages.Create(pages.PageNamed(files.fileInfo().baseName())));
    }
}

} // namespace
} // namespace Pevra::Testing
