#include "StripeCardTokenizationService.h"

#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/PaymentClient.h"

namespace Pevra {

StripeCardTokenizationService::StripeCardTokenizationService(
    std::shared_ptr<IConfigurationService> configurationService, std::shared_ptr<ISessionService> sessionService)
    : PevraSubscriptionServiceBase("StripeCardTokenizationService", std::move(configurationService),
                                   std::move(sessionService)),
      _publishableKey(IsProduction() ? Deployment::Current().Payments.LiveKey : Deployment::Current().Payments.TestKey)
{}

Task<QString> StripeCardTokenizationService::Tokenize(QString creditCardNumber, int expirationMonth, int expirationYear,
                                                      QString cvv, QString name, QString address1, QString address2,
                                                      QString city, QString state, QString zip, QString country)
{
    const auto month = QString::asprintf("%02d", expirationMonth);
    const auto year = QString::asprintf("%04d", expirationYear < 999 ? expirationYear + 2000 : expirationYear);
    try {
        const auto tokenId = co_await PaymentClient::CreateToken(
            _publishableKey, {creditCardNumber, month, year, cvv, name, address1, address2, city, state, zip, country});
        _log.Info("Token received: {0}", "***");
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
