#include "CreateAccountViewModel.h"
#include "PasswordViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "Pevra.App/ViewModels/Main/AccountSettingsViewModel.h"
#include "Pevra.App/ViewModels/ResetPasswordViewModel.h"
#include "Pevra.App/ViewModels/SharedUsers/AddUserViewModel.h"
#include "Pevra.App/ViewModels/SharedUsers/SharedUsersViewModel.h"
#include "Pevra.App/ViewModels/SharedUsers/UserProfileViewModel.h"

namespace Pevra {

void AddAccountPages(ViewModelActivator& pages)
{
    pages.Add<CreateAccountViewModel>(Pages::CreateAccountPage);
    pages.Add<ResetPasswordViewModel>(Pages::ResetPasswordPage);
    pages.Add<AccountSettingsViewModel>(Pages::AccountSettingsPage);
    pages.Add<PasswordViewModel>(Pages::PasswordPage);
    pages.Add<SharedUsersViewModel>(Pages::SharedUsersPage);
    pages.Add<UserProfileViewModel>(Pages::UserProfilePage);
    pages.Add<AddUserViewModel>(Pages::AddUserPage);
}

} // namespace Pevra
