#pragma once

#include "IAppBootstrapper.h"
#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Starts what runs in the background, shows the first page, and follows the user's signing in and out.
class AppBootstrapper : public QObject, public IAppBootstrapper, public Owner
{
public:
    AppBootstrapper(std::shared_ptr<ISessionService> sessionService, std::shared_ptr<IFrameLocator> frame,
                    std::shared_ptr<IAppMetadataService> appMetadataService);

    Task<> Start(Frame* rootFrame, QString arguments) override;
    void GoBack() override;

private:
    Task<> _startUp();
    void _showFirstPage();
    Task<> _warnUnlessSignInIsSaved();
    void _onLogout();

    Logger _log{"AppBootstrapper"};
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<IAppMetadataService> _appMetadataService;
    bool _isStarted = false;
};

} // namespace Pevra
