/*
 * Sends an invitation for the typed address and goes back once the service accepts it. A malformed
 * or refused address keeps the page open and clears EmailIsValid.
 */
#include "AddUserViewModel.h"

#include "Pevra.App/Common/EmailAddress.h"

namespace Pevra {

AddUserViewModel::AddUserViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                   std::shared_ptr<IUserService> userService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _userService(std::move(userService))
{}

void AddUserViewModel::Initialize(const std::any& parameter)
{
    _device = std::any_cast<std::shared_ptr<PevraDevice>>(parameter);
}

Task<> AddUserViewModel::_addUser()
{
    if (IsAdding)
        co_return;
    EmailIsValid = true;
    const auto adding = Busy(IsAdding);
    // The format test comes first, so a malformed address is never sent to the service.
    if (IsEmailAddress(Email) && co_await _userService->Invite(_device->Id, Email))
        _frame->Current()->GoBack();
    else
        EmailIsValid = false;
}

} // namespace Pevra

#include "moc_AddUserViewModel.cpp"
