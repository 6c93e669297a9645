#pragma once

#include "Pevra.Contracts/ICreditCardService.h"
#include "PevraSubscriptionServiceBase.h"

namespace Pevra {

/// The cards that the billing service stores for the account. A failure is logged, and gives no cards or false.
class CreditCardService : public PevraSubscriptionServiceBase, public ICreditCardService
{
public:
    CreditCardService(std::shared_ptr<IConfigurationService> configurationService,
                      std::shared_ptr<ISessionService> sessionService);

    Task<std::vector<CreditCardToken>> List() override;
    Task<bool> Remove(qint64 id) override;
    Task<bool> SetDefault(qint64 id) override;

private:
    Task<std::vector<CreditCardToken>> _list();
};

} // namespace Pevra
