#pragma once

#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/INavigationService.h"
#include "Pevra.Platform/Frame.h"

#include <QPointer>

namespace Pevra {

/// The one place that knows the frames. It keeps the back button in step with them.
class FrameLocator : public QObject, public IFrameLocator
{
public:
    explicit FrameLocator(std::shared_ptr<INavigationService> navigationService);

    void Root(Frame* rootFrame) override;
    Frame* Root() override { return _rootFrame; }
    Frame* Current() override { return _currentFrame ? _currentFrame : _rootFrame; }
    Frame* Modal() override { return _modalFrame; }
    void Enter(Frame* frame) override;
    void Leave(Frame* frame) override;
    void RegisterModal(Frame* frame) override;
    void UnregisterModal(Frame* frame) override;
    void Home() override;
    void EntryPoint() override;
    bool CanGoBack() override;
    void GoBack() override;
    void EnableBackButton() override;
    void DisableBackButton() override;
    void ClearAllHistory() override;
    void ClearCurrentFrameHistory() override;

private:
    void _watch(Frame* frame);
    void _refreshBackButton();

    const std::shared_ptr<INavigationService> _navigationService;
    QPointer<Frame> _rootFrame;
    QPointer<Frame> _currentFrame;
    QPointer<Frame> _modalFrame;
    bool _isBackButtonAvailable = false;
};

} // namespace Pevra
