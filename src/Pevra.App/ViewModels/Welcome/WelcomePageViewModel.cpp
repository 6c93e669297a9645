/*
 * Leads on to signing in, to setting up a device or to the store, and keeps the splash clip
 * matched to the window's shape. Going back is prevented in two steps: the constructor disables
 * the back button, and the Load command clears the history.
 */
#include "WelcomePageViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/Launcher.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra {

WelcomePageViewModel::WelcomePageViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<PevraVideos> videos,
                                           std::shared_ptr<LiveDimensions> dimensions)
    : PevraRootViewModelBase(std::move(messenger)), _frame(std::move(frame)), _videos(std::move(videos)),
      _dimensions(std::move(dimensions))
{
    connect(_dimensions.get(), &LiveDimensions::sizeChanged, this, &WelcomePageViewModel::_chooseSplashVideo);
    // The signal reports only later changes of size, so the first clip is chosen here.
    _chooseSplashVideo();
    _frame->DisableBackButton();
}

void WelcomePageViewModel::_chooseSplashVideo()
{
    // A window of 600 by 900 gets the cropped clip; a square one of 800 by 800 gets the other.
    const bool isPortrait = _dimensions->Width() < _dimensions->Height();
    SplashVideo = ToText(_videos->Uri(isPortrait ? "SplashScreenLoginCropped" : "SplashScreenLogin"));
}

void WelcomePageViewModel::_load()
{
    _frame->ClearAllHistory();
}

void WelcomePageViewModel::_login()
{
    _frame->Root()->Navigate(Pages::LoginPage);
}

void WelcomePageViewModel::_setup()
{
    _frame->Root()->Navigate(Pages::CreateAccountPage, Pages::DeviceSetupStartPage);
}

void WelcomePageViewModel::_store()
{
    Launcher::Launch(QUrl(Deployment::Current().Web.Site + "/store"));
}

} // namespace Pevra

#include "moc_WelcomePageViewModel.cpp"
