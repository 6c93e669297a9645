/*
 * Declares the account form: properties and commands for the markup, with the private methods
 * behind the commands.
 */
#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/IUserService.h"

namespace Pevra {

/// Edits the signed-in user's name and e-mail address.
class AccountSettingsViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    // A change to one of these three fields, by typing or by loading, clears IsSaved.
    PEVRA_PROPERTY(QString, FirstName)
    PEVRA_PROPERTY(QString, LastName)
    PEVRA_PROPERTY(QString, EmailAddress)
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(QString, Feedback)
    /// The cloud has accepted what the form shows.
    PEVRA_PROPERTY(bool, IsSaved)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Save, _save)
    PEVRA_COMMAND(ChangePassword, _changePassword)

    AccountSettingsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                             std::shared_ptr<ISessionService> sessionService,
                             std::shared_ptr<IUserService> userService);

private:
    // Overwrites the fields with the profile, so edits not yet saved are lost.
    void _load();
    // Errors of the two cloud requests end in Feedback and do not reach the caller.
    Task<> _save();
    void _changePassword();

    // Read for the profile; changes go through _userService.
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IUserService> _userService;
};

} // namespace Pevra
