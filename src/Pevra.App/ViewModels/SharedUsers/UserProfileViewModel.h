/*
 * Declares the view model for one row of the shared-users page, and the pair that carries the
 * device and the row into it. Initialize must run before the delete command, which reads the row.
 */
#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/SharedUserModel.h"
#include "Pevra.Contracts/IUserService.h"
#include "Pevra.Models/PevraDevice.h"

namespace Pevra {

/// Shows one shared user or invitation, and withdraws it after a confirmation.
class UserProfileViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    using Parameter = std::pair<std::shared_ptr<PevraDevice>, std::shared_ptr<SharedUserModel>>;

    PEVRA_OBJECT(SharedUserModel, User)
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_COMMAND(DeleteUser, _deleteUser)

    UserProfileViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<IUserService> userService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _deleteUser();

    const std::shared_ptr<IUserService> _userService;
    // Used to revoke an authorization; withdrawing an invitation does without it.
    std::shared_ptr<PevraDevice> _device;
};

} // namespace Pevra
