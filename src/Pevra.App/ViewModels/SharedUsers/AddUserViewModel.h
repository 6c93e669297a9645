#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IUserService.h"
#include "Pevra.Models/PevraDevice.h"

namespace Pevra {

/// Invites somebody to the device that is the navigation parameter.
class AddUserViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Email)
    /// False after an address that is malformed or that the cloud did not take.
    PEVRA_PROPERTY(bool, EmailIsValid, true)
    PEVRA_PROPERTY(bool, IsAdding)
    PEVRA_COMMAND(AddUser, _addUser)

    AddUserViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                     std::shared_ptr<IUserService> userService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _addUser();

    const std::shared_ptr<IUserService> _userService;
    std::shared_ptr<PevraDevice> _device;
};

} // namespace Pevra
