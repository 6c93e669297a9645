/*
 * Exchanges a payment card for a token at the payment service and then registers that token with
 * the billing API for the signed-in user. Both steps must succeed for Tokenize to return the
 * token.
 */
#include "StripeCardTokenizationService.h"

#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/PaymentClient.h"

namespace Pevra {

// The key is chosen once, at construction, and IsProduction can be called here because the base
// class is already built.
StripeCardTokenizationService::StripeCardTokenizationService(
    std::shared_ptr<IConfigurationService> configurationService, std::shared_ptr<ISessionService> sessionService)
    : PevraSubscriptionServiceBase("StripeCardTokenizationService", std::move(configurationService),
                                   std::move(sessionService)),
      _publishableKey(IsProduction() ? Deployment::Current().Payments.LiveKey : Deployment::Current().Payments.TestKey)
{}

// A year of 25 becomes 2025, and 2025 stays as it is.
Task<QString> StripeCardTokenizationService::Tokenize(PaymentCard card)
{
    // 999 itself is taken as it stands.
    if (card.ExpirationYear < 999)
        card.ExpirationYear += 2000;
    try {
        const auto tokenId = co_await PaymentClient::CreateToken(_publishableKey, std::move(card));
        _log.Info("Token received: {0}", "***");
        // If this fails, the token just received is dropped and the caller gets an empty text.
        co_await Add(tokenId);
        co_return tokenId;
    } catch (const std::exception& error) {
        _log.Error(error, "Exception getting token");
        co_return {};
    }
}

Task<> StripeCardTokenizationService::Add(QString tokenId)
{
    co_await Write("POST", "credit_cards",
                   {{"credit_card[stripe_token_id]", tokenId}, {"credit_card[user_id]", Profile().Id}});
}

} // namespace Pevra
