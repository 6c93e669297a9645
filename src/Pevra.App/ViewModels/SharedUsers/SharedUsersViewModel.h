/*
 * Holds the state of a page with two lists of the same row type, and the commands that refresh
 * them, invite somebody or open a row. Initialize supplies the device and starts the first
 * refresh. Both selection commands share one handler, because the row itself tells whether it is
 * pending.
 */
#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/SharedUserModel.h"
#include "Pevra.Contracts/IUserService.h"
#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Lists who shares the device that is the navigation parameter, and the account's open invitations.
class SharedUsersViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<SharedUserModel>, AuthorizedUsers)
    PEVRA_LIST(std::shared_ptr<SharedUserModel>, PendingUsers)
    PEVRA_PROPERTY(bool, IsLoading)
    /// Both lists have been read.
    PEVRA_PROPERTY(bool, IsLoaded)
    PEVRA_COMMAND(Refresh, _refresh)
    PEVRA_COMMAND(AddUser, _addUser)
    PEVRA_COMMAND(AuthorizedUserSelected, _showUser)
    PEVRA_COMMAND(PendingUserSelected, _showUser)

    SharedUsersViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<IUserService> userService);

    void Initialize(const std::any& parameter) override;

private:
    // A standard exception from either request is logged and goes no further, so callers have to
    // look at IsLoaded.
    Task<> _refresh();
    void _addUser();
    void _showUser(std::shared_ptr<SharedUserModel> user);

    const Logger _log{"SharedUsersViewModel"};
    const std::shared_ptr<IUserService> _userService;
    std::shared_ptr<PevraDevice> _device;
};

} // namespace Pevra
