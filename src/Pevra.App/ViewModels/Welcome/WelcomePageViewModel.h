#pragma once

#include "Pevra.App/Common/LiveDimensions.h"
#include "Pevra.App/Common/PevraRootViewModelBase.h"
#include "Pevra.App/Common/PevraVideos.h"
#include "Pevra.Contracts/IFrameLocator.h"

namespace Pevra {

/// The first page of somebody who is not signed in. There is no way back from it.
class WelcomePageViewModel : public PevraRootViewModelBase
{
    Q_OBJECT

public:
    /// The address of the clip that suits the window's shape.
    PEVRA_PROPERTY(QString, SplashVideo)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Login, _login)
    PEVRA_COMMAND(Setup, _setup)
    PEVRA_COMMAND(Store, _store)

    WelcomePageViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<PevraVideos> videos, std::shared_ptr<LiveDimensions> dimensions);

private:
    void _chooseSplashVideo();
    void _load();
    void _login();
    void _setup();
    void _store();

    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<PevraVideos> _videos;
    const std::shared_ptr<LiveDimensions> _dimensions;
};

} // namespace Pevra
