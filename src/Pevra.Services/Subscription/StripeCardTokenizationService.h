#pragma once

#include "Pevra.Contracts/ICardTokenizationService.h"
#include "PevraSubscriptionServiceBase.h"

namespace Pevra {

/// Sends a card to the payment service, and the token that it gives to the billing service.
class StripeCardTokenizationService : public PevraSubscriptionServiceBase, public ICardTokenizationService
{
public:
    StripeCardTokenizationService(std::shared_ptr<IConfigurationService> configurationService,
                                  std::shared_ptr<ISessionService> sessionService);

    Task<QString> Tokenize(PaymentCard card) override;
    Task<> Add(QString tokenId) override;

private:
    /// That of the environment in which the service was made.
    const QString _publishableKey;
};

} // namespace Pevra
