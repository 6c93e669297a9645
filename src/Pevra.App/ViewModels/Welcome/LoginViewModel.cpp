/*
 * Takes the user from the sign-in form to the signed-in start, or puts the reason for a failure
 * into Feedback. The page named by the navigation parameter is kept from Initialize on, and goes
 * either to that start or along to account creation.
 */
#include "LoginViewModel.h"

#include "Pevra.App/Common/SignedInStart.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra {

LoginViewModel::LoginViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<ISessionService> sessionService,
                               std::shared_ptr<IFrameLocator> frame)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _sessionService(std::move(sessionService))
{}

void LoginViewModel::Initialize(const std::any& parameter)
{
    _nextPage = ParameterAs<PageType>(parameter);
}

Task<> LoginViewModel::_performLogin()
{
    // A command that arrives while an attempt is running is dropped, so that sign-ins do not
    // overlap.
    if (IsProcessing)
        co_return;
    // A sign-in that succeeds after the user went back must not leave them on the welcome page.
    const auto finishing = KeepAlive();
    const auto processing = Busy(IsProcessing);
    try {
        co_await _sessionService->Login(Login, Password);
        ShowSignedInStart(*_frame, _nextPage);
    } catch (const PevraApiException& refusal) {
        Feedback = MessageOf(refusal);
    } catch (const std::exception& error) {
        Feedback = Resources::Text("LoginViewModel__performLogin_An_unknown_error_has_occurred");
        _log.Error(error, "Exception in PerformLogin");
    }
}

void LoginViewModel::_resetPassword()
{
    _frame->Root()->Navigate(Pages::ResetPasswordPage);
}

void LoginViewModel::_createAccount()
{
    // An empty std::any stands for no chosen page, so the parameter holds either a PageType or
    // nothing, not the optional itself.
    _frame->Root()->Navigate(Pages::CreateAccountPage, _nextPage ? std::any(*_nextPage) : std::any());
}

} // namespace Pevra

#include "moc_LoginViewModel.cpp"
