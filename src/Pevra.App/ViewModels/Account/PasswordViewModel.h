#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IUserService.h"

namespace Pevra {

/// Changes the password. The cloud compares the confirmation, and the sign-in stays as it is.
class PasswordViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, OldPassword)
    PEVRA_PROPERTY(QString, NewPassword)
    PEVRA_PROPERTY(QString, ConfirmPassword)
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(QString, Feedback)
    PEVRA_COMMAND(Update, _update)

    PasswordViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                      std::shared_ptr<IUserService> userService);

private:
    Task<> _update();

    const std::shared_ptr<IUserService> _userService;
};

} // namespace Pevra
