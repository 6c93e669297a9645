/*
 * Registers the view models of the three shared-user pages with the activator, each under the key
 * of its page.
 */
#include "AddUserViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "SharedUsersViewModel.h"
#include "UserProfileViewModel.h"

namespace Pevra {

void AddSharedUsersPages(ViewModelActivator& pages)
{
    pages.Add<SharedUsersViewModel>(Pages::SharedUsersPage);
    pages.Add<UserProfileViewModel>(Pages::UserProfilePage);
    pages.Add<AddUserViewModel>(Pages::AddUserPage);
}

} // namespace Pevra
