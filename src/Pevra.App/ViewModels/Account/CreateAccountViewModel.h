#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Makes an account and signs it in. The navigation parameter may name a page to go on to in place of the main page.
class CreateAccountViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, FirstName)
    PEVRA_PROPERTY(QString, LastName)
    PEVRA_PROPERTY(QString, Email)
    PEVRA_PROPERTY(QString, Password)
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(QString, Feedback)
    /// The heading gives its room to the feedback.
    PEVRA_PROPERTY(bool, ShowPageTitle, true)
    PEVRA_COMMAND(PerformCreation, _performCreation)
    PEVRA_COMMAND(Login, _login)

    CreateAccountViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                           std::shared_ptr<ISessionService> sessionService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _performCreation();
    void _login();

    Logger _log{"CreateAccountViewModel"};
    const std::shared_ptr<ISessionService> _sessionService;
    std::optional<PageType> _nextPage;
};

} // namespace Pevra
