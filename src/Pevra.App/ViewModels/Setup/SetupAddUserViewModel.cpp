#include "SetupAddUserViewModel.h"

#include "Pevra.App/Common/EmailAddress.h"

namespace Pevra {

SetupAddUserViewModel::SetupAddUserViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                             std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                             std::shared_ptr<IUserService> userService,
                                             std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _userService(std::move(userService)), _pevraDeviceService(std::move(pevraDeviceService))
{}

void SetupAddUserViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    if (!Model)
        return;
    PendingUsers.Add(std::make_shared<InvitationRow>());
    Spawn(_checkCanAddSharedUsers());
}

Task<> SetupAddUserViewModel::_checkCanAddSharedUsers()
{
    try {
        const auto devices = co_await _pevraDeviceService->List();
        const auto belongsToAnother = [this](const auto& device) {
            return device->Id == Model->DeviceId && !device->IsOwner;
        };
        if (std::ranges::any_of(devices, belongsToAnother))
            Workflow->MoveNext(Pages::SetupAddUserPage, Model);
        CanAddSharedUsers = true;
        ScreenLoading = false;
    } catch (const std::exception& error) {
        _log.Error(error, "Error Checking if user is an existing device owner");
    }
}

void SetupAddUserViewModel::_addAnother()
{
    if (IsInviting)
        return;
    EmailIsValid = IsEmailAddress(PendingUsers.Items().back()->InvitedEmail);
    if (EmailIsValid)
        PendingUsers.Add(std::make_shared<InvitationRow>());
}

Task<> SetupAddUserViewModel::_addUser()
{
    if (IsInviting)
        co_return;
    const auto finishing = KeepAlive();
    const auto inviting = Busy(IsInviting);
    EmailIsValid = true;
    for (const auto& row : PendingUsers) {
        const QString email = row->InvitedEmail;
        if (!email.isEmpty() && !(IsEmailAddress(email) && co_await _userService->Invite(Model->DeviceId, email)))
            EmailIsValid = false;
    }
    if (EmailIsValid && !IsRetired())
        Workflow->MoveNext(Pages::SetupAddUserPage, Model);
}

} // namespace Pevra

#include "moc_SetupAddUserViewModel.cpp"
