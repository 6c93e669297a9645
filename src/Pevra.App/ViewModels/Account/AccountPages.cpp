/*
 * Pairs the account pages with their view models, so that the activator can find the class that
 * drives a page when it is shown.
 */
#include "AccountSettingsViewModel.h"
#include "CreateAccountViewModel.h"
#include "PasswordViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "ResetPasswordViewModel.h"

namespace Pevra {

void AddAccountPages(ViewModelActivator& pages)
{
    pages.Add<CreateAccountViewModel>(Pages::CreateAccountPage);
    pages.Add<ResetPasswordViewModel>(Pages::ResetPasswordPage);
    pages.Add<AccountSettingsViewModel>(Pages::AccountSettingsPage);
    pages.Add<PasswordViewModel>(Pages::PasswordPage);
}

} // namespace Pevra
