/*
 * Sends the old and new password to the cloud, shows a refusal in Feedback, and on success
 * confirms the change and leaves the page.
 */
#include "PasswordViewModel.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra {

PasswordViewModel::PasswordViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                     std::shared_ptr<IUserService> userService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _userService(std::move(userService))
{}

Task<> PasswordViewModel::_update()
{
    // An empty field or a request under way makes the command do nothing, without a message.
    if (IsProcessing || OldPassword->isEmpty() || NewPassword->isEmpty() || ConfirmPassword->isEmpty())
        co_return;
    try {
        // Declared inside the try block, so that the form is no longer busy when the refusal or
        // the confirmation is shown.
        const auto processing = Busy(IsProcessing);
        co_await _userService->ChangePassword(OldPassword, NewPassword, ConfirmPassword);
    } catch (const PevraApiException& refusal) {
        // The cloud names fields as its forms do: password_confirmation.
        Feedback = MessageOf(refusal).replace('_', ' ');
        co_return;
    }
    // Removes an earlier refusal before the success is announced.
    Feedback = QString();
    co_await ShowMessage(Resources::Text("PasswordViewModel__update_Your_password_has_been_updated_"));
    _frame->Current()->GoBack();
}

} // namespace Pevra

#include "moc_PasswordViewModel.cpp"
