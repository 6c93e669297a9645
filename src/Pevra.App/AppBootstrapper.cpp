#include "AppBootstrapper.h"

#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

namespace Pevra {

AppBootstrapper::AppBootstrapper(std::shared_ptr<ISessionService> sessionService, std::shared_ptr<IFrameLocator> frame,
                                 std::shared_ptr<IAppMetadataService> appMetadataService)
    : _sessionService(std::move(sessionService)), _frame(std::move(frame)),
      _appMetadataService(std::move(appMetadataService))
{}

Task<> AppBootstrapper::Start(Frame* rootFrame, [[maybe_unused]] QString arguments)
{
    if (std::exchange(_isStarted, true)) {
        _log.Info("App Start but application is already started");
        co_return;
    }
    _log.Info("Starting application v{0}...", _appMetadataService->Version());
    _appMetadataService->StartTime(Clock::Current().Now());
    _frame->Root(rootFrame);
    Connect(_sessionService.get(), &ISessionService::OnLogin, this, &AppBootstrapper::_warnUnlessSignInIsSaved);
    Connect(_sessionService.get(), &ISessionService::OnLogout, this, &AppBootstrapper::_onLogout);
    Spawn(_startUp());
}

void AppBootstrapper::GoBack()
{
    _frame->GoBack();
}

Task<> AppBootstrapper::_startUp()
{
    // The window comes first: the keyring may keep us waiting with a prompt of its own.
    ApplicationView::Current().Activate();
    co_await CredentialStore::Load();

    Spawn(_sessionService->ValidateAuthKey());
    _showFirstPage();
}

void AppBootstrapper::_showFirstPage()
{
    const auto profile = _sessionService->Profile();
    if (!profile) {
        _frame->EntryPoint();
        return;
    }
    CrashReporter::UpdateContactInfo(ToText(profile->Id), ToText(profile->Email));
    _log.Info("App loaded - Navigating to home page");
    _frame->Home();
}

Task<> AppBootstrapper::_warnUnlessSignInIsSaved()
{
    if (!co_await CredentialStore::Flush())
        co_await ShowMessage(Resources::Text("AppBootstrapper_No_keyring"),
                             Resources::Text("AppBootstrapper_No_keyring_title"));
}

void AppBootstrapper::_onLogout()
{
    CrashReporter::UpdateContactInfo({}, {});
}

} // namespace Pevra
