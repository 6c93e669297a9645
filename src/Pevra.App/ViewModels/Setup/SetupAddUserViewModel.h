#pragma once

#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/IUserService.h"
#include "Pevra.Toolkit/Logger.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// The field for one address to invite.
class InvitationRow : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, InvitedEmail)
    /// The address is unusable, or its invitation failed; editing it clears this.
    PEVRA_PROPERTY(bool, IsInvalid)
};

/// Lets the owner of the new device invite others to it; anyone else is led past.
class SetupAddUserViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, ScreenLoading, true)
    PEVRA_PROPERTY(bool, CanAddSharedUsers)
    PEVRA_LIST(std::shared_ptr<InvitationRow>, PendingUsers)
    /// False while a row holds an unusable address or an invitation has failed.
    PEVRA_PROPERTY(bool, EmailIsValid, true)
    PEVRA_PROPERTY(bool, IsInviting)
    /// Invites everyone who is listed, which may be nobody, and moves on.
    PEVRA_COMMAND(AddUser, _addUser)
    PEVRA_COMMAND(AddAnother, _addAnother)
    /// Takes out the row at this index, unless it is the only one.
    PEVRA_COMMAND(RemoveRow, _removeRow)

    SetupAddUserViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                          std::shared_ptr<IDeviceSetupWorkflow> workflow, std::shared_ptr<IUserService> userService,
                          std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _checkCanAddSharedUsers();
    void _addAnother();
    Task<> _addUser();
    void _removeRow(int index);
    void _addRow();
    void _refreshValidity();

    Logger _log{"SetupAddUserViewModel"};
    const std::shared_ptr<IUserService> _userService;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
