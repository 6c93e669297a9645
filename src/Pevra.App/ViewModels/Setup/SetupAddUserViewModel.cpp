/*
 * Collects addresses in rows and sends an invitation for each one that is filled in. Initialize
 * adds the first row and starts the ownership check; from then on the methods here keep at least
 * one row, which _addAnother relies on when it takes the last. Each row's IsInvalid feeds
 * EmailIsValid through _refreshValidity, and _addUser moves on only when no row is invalid.
 * IsInviting blocks adding, removing and a second round meanwhile.
 */
#include "SetupAddUserViewModel.h"

#include "Pevra.App/Common/EmailAddress.h"
#include "Pevra.Toolkit/Logged.h"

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
    _addRow();
    Spawn(Logged(*this, _log, "Error Checking if user is an existing device owner", _checkCanAddSharedUsers()));
}

Task<> SetupAddUserViewModel::_checkCanAddSharedUsers()
{
    const auto devices = co_await _pevraDeviceService->List();
    const auto belongsToAnother = [this](const auto& device) {
        return device->Id == Model->DeviceId && !device->IsOwner;
    };
    if (std::ranges::any_of(devices, belongsToAnother))
        Workflow->MoveNext(Pages::SetupAddUserPage, Model);
    CanAddSharedUsers = true;
    ScreenLoading = false;
}

void SetupAddUserViewModel::_addAnother()
{
    if (IsInviting)
        return;
    const auto& last = PendingUsers.Items().back();
    // Only the last row is tested here, but an earlier invalid one still blocks a new row, since
    // EmailIsValid covers the whole list.
    last->IsInvalid = !IsEmailAddress(last->InvitedEmail);
    _refreshValidity();
    if (EmailIsValid)
        _addRow();
}

Task<> SetupAddUserViewModel::_addUser()
{
    if (IsInviting)
        co_return;
    // Members are used after each await, so this object has to outlast the page being left.
    const auto finishing = KeepAlive();
    const auto inviting = Busy(IsInviting);
    // A copy, since a row may be taken out while an invitation is under way.
    for (const auto rows = PendingUsers.Items(); const auto& row : rows) {
        const QString email = row->InvitedEmail;
        // An empty row counts as valid and is skipped, and a malformed address is marked without
        // asking the service. With one empty row, one malformed and one accepted, only the second
        // ends invalid, and the page stays.
        row->IsInvalid =
            !email.isEmpty() && !(IsEmailAddress(email) && co_await _userService->Invite(Model->DeviceId, email));
    }
    _refreshValidity();
    if (EmailIsValid && !IsRetired())
        Workflow->MoveNext(Pages::SetupAddUserPage, Model);
}

void SetupAddUserViewModel::_removeRow(int index)
{
    if (IsInviting || PendingUsers.Count() < 2 || index < 0 || index >= PendingUsers.Count())
        return;
    PendingUsers.RemoveAt(index);
    _refreshValidity();
}

void SetupAddUserViewModel::_addRow()
{
    const auto row = std::make_shared<InvitationRow>();
    // The handler belongs to the row's own property, so capturing the shared_ptr would make the
    // row keep itself alive.
    row->InvitedEmail.OnChanged([this, row = row.get()] {
        row->IsInvalid = false;
        _refreshValidity();
    });
    PendingUsers.Add(row);
}

void SetupAddUserViewModel::_refreshValidity()
{
    EmailIsValid = std::ranges::none_of(PendingUsers, [](const auto& row) { return row->IsInvalid.Get(); });
}

} // namespace Pevra

#include "moc_SetupAddUserViewModel.cpp"
