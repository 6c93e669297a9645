/*
 * Fills two lists of users from the service as soon as the page gets its device, and hands that
 * device on to the pages it opens. Initialize has to run first, since the refresh and both
 * navigations use the device.
 */
#include "SharedUsersViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Toolkit/Collections.h"
#include "UserProfileViewModel.h"

namespace Pevra {

SharedUsersViewModel::SharedUsersViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<IUserService> userService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _userService(std::move(userService))
{}

void SharedUsersViewModel::Initialize(const std::any& parameter)
{
    _device = std::any_cast<std::shared_ptr<PevraDevice>>(parameter);
    Refresh.Execute();
}

Task<> SharedUsersViewModel::_refresh()
{
    const auto loading = Busy(IsLoading);
    const auto toItem = [](const auto& user) { return std::make_shared<SharedUserModel>(user); };
    try {
        // The lists are replaced one after the other. If the second request throws, the first list
        // is already new and IsLoaded keeps its former value.
        AuthorizedUsers = Map(co_await _userService->AuthorizedUsers(_device->Id), toItem);
        PendingUsers = Map(co_await _userService->PendingUsers(), toItem);
        IsLoaded = true;
    } catch (const std::exception& error) {
        // The page says that the list could not be had, and offers to try again.
        _log.Error(error, "Unable to list the users of the device");
    }
}

void SharedUsersViewModel::_addUser()
{
    _frame->Current()->Navigate(Pages::AddUserPage, _device);
}

void SharedUsersViewModel::_showUser(std::shared_ptr<SharedUserModel> user)
{
    // Device first, then user: UserProfileViewModel::Initialize unpacks the pair in this order.
    _frame->Current()->Navigate(Pages::UserProfilePage, UserProfileViewModel::Parameter{_device, std::move(user)});
}

} // namespace Pevra

#include "moc_SharedUsersViewModel.cpp"
