/*
 * Shows the user handed over by the list and, after a confirmation, revokes the invitation or the
 * authorization, then goes back. Whether the user is pending decides both the wording of the
 * question and the service call.
 */
#include "UserProfileViewModel.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

UserProfileViewModel::UserProfileViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<IUserService> userService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _userService(std::move(userService))
{}

void UserProfileViewModel::Initialize(const std::any& parameter)
{
    std::tie(_device, User) = std::any_cast<Parameter>(parameter);
}

Task<> UserProfileViewModel::_deleteUser()
{
    // Someone who was only invited is not a user yet.
    const auto question =
        User->IsPending
            ? Resources::Text("UserProfileViewModel__deleteUser_Withdraw_the_invitation", User->Email)
            : Resources::Text("UserProfileViewModel__deleteUser_Are_you_sure_you_want_to_delete_this_user_");
    // IsProcessing is tested before the dialog, so a call during a running removal neither asks
    // nor sends again.
    if (IsProcessing || !co_await Confirm(question))
        co_return;
    const auto processing = Busy(IsProcessing);
    // An invitation is found by its own id alone, while an authorization is tied to a device and
    // needs both ids.
    if (User->IsPending)
        co_await _userService->RevokeInvitation(User->Id);
    else
        co_await _userService->RevokeAuthorization(_device->Id, User->Id);
    _frame->Current()->GoBack();
}

} // namespace Pevra

#include "moc_UserProfileViewModel.cpp"
