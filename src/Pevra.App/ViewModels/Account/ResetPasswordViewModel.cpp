/*
 * Asks the cloud for the reset mail. A refusal stays on the page as Feedback; a success is
 * announced and then leaves the page the way Cancel does.
 */
#include "ResetPasswordViewModel.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra {

ResetPasswordViewModel::ResetPasswordViewModel(std::shared_ptr<Messenger> messenger,
                                               std::shared_ptr<IFrameLocator> frame,
                                               std::shared_ptr<IUserService> userService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _userService(std::move(userService))
{}

Task<> ResetPasswordViewModel::_resetPassword()
{
    // An address of mere spaces is ignored, as is a press during a request.
    if (Email->trimmed().isEmpty() || IsProcessing)
        co_return;
    try {
        // Ends with the try block, so the page is not busy while the message is open.
        const auto processing = Busy(IsProcessing);
        co_await _userService->ResetPassword(Email);
    } catch (const PevraApiException& refusal) {
        Feedback = MessageOf(refusal);
        co_return;
    }
    Feedback = QString();
    co_await ShowMessage(
        Resources::Text("ResetPasswordViewModel__resetPassword_Check_your_email_for_further_instructions_"));
    _goBack();
}

void ResetPasswordViewModel::_goBack()
{
    // The root frame is used, as this page fills it before signing in.
    _frame->Root()->GoBack();
}

} // namespace Pevra

#include "moc_ResetPasswordViewModel.cpp"
