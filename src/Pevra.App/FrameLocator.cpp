#include "FrameLocator.h"

#include "Pages.h"

namespace Pevra {

FrameLocator::FrameLocator(std::shared_ptr<INavigationService> navigationService)
    : _navigationService(std::move(navigationService))
{}

void FrameLocator::Root(Frame* rootFrame)
{
    if (std::exchange(_rootFrame, rootFrame) != rootFrame)
        _watch(rootFrame);
}

void FrameLocator::Enter(Frame* frame)
{
    if (_currentFrame)
        return;
    _currentFrame = frame;
    _watch(frame);
}

void FrameLocator::Leave(Frame* frame)
{
    if (_currentFrame == frame)
        _currentFrame.clear();
}

void FrameLocator::RegisterModal(Frame* frame)
{
    if (!_modalFrame)
        _modalFrame = frame;
}

void FrameLocator::UnregisterModal(Frame* frame)
{
    if (_modalFrame == frame)
        _modalFrame.clear();
}

void FrameLocator::Home()
{
    _currentFrame.clear();
    _rootFrame->Navigate(Pages::MainPage);
}

void FrameLocator::EntryPoint()
{
    _currentFrame.clear();
    _rootFrame->Navigate(Pages::WelcomePage);
}

bool FrameLocator::CanGoBack()
{
    return _rootFrame && (Current()->CanGoBack() || _rootFrame->CanGoBack());
}

void FrameLocator::GoBack()
{
    if (CanGoBack())
        (Current()->CanGoBack() ? Current() : Root())->GoBack();
}

void FrameLocator::EnableBackButton()
{
    _isBackButtonAvailable = true;
    _refreshBackButton();
}

void FrameLocator::DisableBackButton()
{
    _isBackButtonAvailable = false;
    _navigationService->HideBackButton();
}

void FrameLocator::ClearAllHistory()
{
    _rootFrame->ClearBackStack();
    ClearCurrentFrameHistory();
}

void FrameLocator::ClearCurrentFrameHistory()
{
    Current()->ClearBackStack();
    _refreshBackButton();
}

void FrameLocator::_watch(Frame* frame)
{
    connect(frame, &Frame::backStackChanged, this, &FrameLocator::_refreshBackButton);
}

void FrameLocator::_refreshBackButton()
{
    if (!_isBackButtonAvailable)
        return;
    if (CanGoBack())
        _navigationService->ShowBackButton();
    else
        _navigationService->HideBackButton();
}

} // namespace Pevra
