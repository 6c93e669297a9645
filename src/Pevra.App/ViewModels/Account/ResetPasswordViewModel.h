/*
 * Declares the form for a forgotten password, with one field and two commands.
 */
#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IUserService.h"

namespace Pevra {

/// Asks the cloud to mail instructions for a new password.
class ResetPasswordViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    // Has to hold more than spaces, or the command does nothing.
    PEVRA_PROPERTY(QString, Email)
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(QString, Feedback)
    PEVRA_COMMAND(ResetPassword, _resetPassword)
    PEVRA_COMMAND(Cancel, _goBack)

    ResetPasswordViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                           std::shared_ptr<IUserService> userService);

private:
    // Ends in _goBack after a success, and stays on the page after a refusal.
    Task<> _resetPassword();
    void _goBack();

    const std::shared_ptr<IUserService> _userService;
};

} // namespace Pevra
