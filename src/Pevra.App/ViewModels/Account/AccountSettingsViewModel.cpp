/*
 * Fills the form from the session's profile, checks it, and sends first the name and then the
 * address to the cloud. IsSaved is cleared when a field changes and set once both requests have
 * succeeded.
 */
#include "AccountSettingsViewModel.h"

#include "Pevra.App/Common/EmailAddress.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Exception.h"

namespace Pevra {

AccountSettingsViewModel::AccountSettingsViewModel(std::shared_ptr<Messenger> messenger,
                                                   std::shared_ptr<IFrameLocator> frame,
                                                   std::shared_ptr<ISessionService> sessionService,
                                                   std::shared_ptr<IUserService> userService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _sessionService(std::move(sessionService)),
      _userService(std::move(userService))
{
    for (auto* field : {&FirstName, &LastName, &EmailAddress})
        field->OnChanged([this] { IsSaved = false; });
}

void AccountSettingsViewModel::_load()
{
    // Without a profile an empty one stands in, so the form is still filled.
    const auto profile = _sessionService->Profile().value_or(Profile());
    FirstName = profile.FirstName;
    LastName = profile.LastName;
    EmailAddress = profile.Email;
}

Task<> AccountSettingsViewModel::_save()
{
    // A field of mere spaces counts as empty. Leaving here touches neither Feedback nor IsSaved.
    if (FirstName->trimmed().isEmpty() || LastName->trimmed().isEmpty() || EmailAddress->trimmed().isEmpty())
        co_return co_await ShowMessage(
            Resources::Text("AccountSettingsViewModel__save_Please_fill_out_all_fields_before_continuing"));
    Feedback = QString();
    IsSaved = false;
    // Copied before the first wait, so that the address sent is the one checked, even if the user
    // types on meanwhile.
    const QString email = EmailAddress;
    if (!IsEmailAddress(email)) {
        Feedback = Resources::Text("AccountSettingsViewModel__Email_is_invalid");
        co_return;
    }

    const auto finishing = KeepAlive();
    const auto processing = Busy(IsProcessing);
    try {
        // The requests are separate: if the address is refused afterwards, the new name stands,
        // IsSaved stays false and Feedback gives the reason.
        co_await _userService->ChangeName(FirstName, LastName);
        _messenger->Send(co_await _userService->ChangeEmail(email));
        IsSaved = true;
    } catch (const std::exception& error) {
        Feedback = MessageOf(error);
    }
}

void AccountSettingsViewModel::_changePassword()
{
    _frame->Current()->Navigate(Pages::PasswordPage);
}

} // namespace Pevra

#include "moc_AccountSettingsViewModel.cpp"
