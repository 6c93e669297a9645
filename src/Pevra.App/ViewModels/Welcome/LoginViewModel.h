#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Signs the user in. The navigation parameter may name a page to go on to in place of the main page.
class LoginViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Login)
    PEVRA_PROPERTY(QString, Password)
    PEVRA_PROPERTY(bool, IsProcessing)
    /// Why the last attempt failed.
    PEVRA_PROPERTY(QString, Feedback)
    PEVRA_COMMAND(PerformLogin, _performLogin)
    PEVRA_COMMAND(ResetPassword, _resetPassword)
    PEVRA_COMMAND(CreateAccount, _createAccount)

    LoginViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<ISessionService> sessionService,
                   std::shared_ptr<IFrameLocator> frame);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _performLogin();
    void _resetPassword();
    void _createAccount();

    Logger _log{"LoginViewModel"};
    const std::shared_ptr<ISessionService> _sessionService;
    std::optional<PageType> _nextPage;
};

} // namespace Pevra
