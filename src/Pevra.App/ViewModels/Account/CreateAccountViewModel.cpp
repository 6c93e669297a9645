/*
 * Creates the account through the session service, then goes on to the signed-in start, or stays
 * and shows the reason for a refusal. The page named by the navigation parameter is kept in
 * _nextPage and handed on by either way out, creation or login.
 */
#include "CreateAccountViewModel.h"

#include "Pevra.App/Common/SignedInStart.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra {

namespace {

// The name is the end of a resource key: "EmailBlank" looks up
// CreateAccountViewModel__performCreation_EmailBlank.
QString Text(const QString& name)
{
    return Resources::Text("CreateAccountViewModel__performCreation_" + name);
}

/// Our own words for the refusals that we know, else the cloud's.
QString Explain(const PevraApiException& refusal)
{
    // The cloud's wording stands on the left, the end of our resource key on the right. A message
    // that the cloud words anew no longer matches and is shown as it came.
    static const std::pair<const char*, const char*> known[] = {
        {"password can't be blank", "PasswordBlank"},
        {"email can't be blank", "EmailBlank"},
        {"email is invalid", "EmailInvalid"},
        {"password is too short (minimum is 8 characters)", "PasswordShort"}};
    for (const auto& [message, name] : known) {
        // The first match wins, so the order of the table decides if a refusal fits several rows.
        if (refusal.Says(message))
            return Text(name);
    }
    return MessageOf(refusal);
}

} // namespace

CreateAccountViewModel::CreateAccountViewModel(std::shared_ptr<Messenger> messenger,
                                               std::shared_ptr<IFrameLocator> frame,
                                               std::shared_ptr<ISessionService> sessionService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _sessionService(std::move(sessionService))
{
    Feedback.OnChanged([this] { ShowPageTitle = false; });
}

void CreateAccountViewModel::Initialize(const std::any& parameter)
{
    _nextPage = ParameterAs<PageType>(parameter);
}

Task<> CreateAccountViewModel::_performCreation()
{
    // A second press during the request must not create the account twice.
    if (IsProcessing)
        co_return;
    const auto finishing = KeepAlive();
    const auto processing = Busy(IsProcessing);
    try {
        // The form has a single password field, so the password serves as its own confirmation.
        co_await _sessionService->CreateAccount(FirstName, LastName, Email, Password, Password);
        ShowSignedInStart(*_frame, _nextPage);
    } catch (const PevraApiException& refusal) {
        // This handler has to stay ahead of the general one, which would take refusals too and
        // hide their reason.
        Feedback = Explain(refusal);
    } catch (const std::exception& error) {
        Feedback = Text("An_unknown_error_has_occurred");
        _log.Error(error, Text("Exception_in_PerformLogin"));
    }
}

void CreateAccountViewModel::_login()
{
    _frame->Root()->Navigate(Pages::LoginPage, _nextPage ? std::any(*_nextPage) : std::any());
}

} // namespace Pevra

#include "moc_CreateAccountViewModel.cpp"
