/*
 * Lists the account's stored cards, removes one or makes one the default, through the billing API.
 * A change counts as done when its request throws nothing, and the content of the answer is not
 * looked at. The list is read by _list, whose exceptions Logged turns into an empty result.
 */
#include "CreditCardService.h"

#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Logged.h"
#include "SubscriptionJson.h"

namespace Pevra {

CreditCardService::CreditCardService(std::shared_ptr<IConfigurationService> configurationService,
                                     std::shared_ptr<ISessionService> sessionService)
    : PevraSubscriptionServiceBase("CreditCardService", std::move(configurationService), std::move(sessionService))
{}

Task<std::vector<CreditCardToken>> CreditCardService::List()
{
    return Logged(*this, _log, "Unable to list credit cards", _list(), {});
}

Task<bool> CreditCardService::Remove(qint64 id)
{
    return Succeeds(Write("DELETE", "credit_cards", {{"credit_card[id]", id}}), "Exception removing CC");
}

Task<bool> CreditCardService::SetDefault(qint64 id)
{
    return Succeeds(Write("POST", "credit_cards/set_default", {{"credit_card[id]", id}}),
                    "Exception setting CC default");
}

Task<std::vector<CreditCardToken>> CreditCardService::_list()
{
    const auto answer = co_await RequestObject({"GET", Uri("credit_cards")});
    // An empty array is a normal answer without cards; only an answer without the array is logged
    // as an error.
    if (Read::IsArray(answer, "credit_cards"))
        co_return Read::Objects(Read::Array(answer, "credit_cards"), ReadCreditCardToken);
    _log.Error("Unable to parse web service result");
    co_return {};
}

} // namespace Pevra
