#pragma once

#include "Pevra.Platform/PaymentCard.h"
#include "Pevra.Toolkit/Task.h"

namespace Pevra {

/// Adds a payment card. Its details go to the payment service alone; the maker's cloud gets a token.
class ICardTokenizationService
{
public:
    virtual ~ICardTokenizationService() = default;

    /// Stores the card with the account. Gives the id of its payment token, or an empty text when anything failed.
    virtual Task<QString> Tokenize(PaymentCard card) = 0;
    virtual Task<> Add(QString tokenId) = 0;
};

} // namespace Pevra
