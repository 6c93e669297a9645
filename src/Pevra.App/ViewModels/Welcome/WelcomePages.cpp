/*
 * Registers the welcome, login and wait pages with the activator, the last of them without a view
 * model.
 */
#include "LoginViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "WelcomePageViewModel.h"

namespace Pevra {

void AddWelcomePages(ViewModelActivator& pages)
{
    pages.Add<WelcomePageViewModel>(Pages::WelcomePage);
    pages.Add<LoginViewModel>(Pages::LoginPage);
    pages.AddWithoutViewModel(Pages::WaitPage);
}

} // namespace Pevra
