#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

namespace Pevra {

/// Adds a payment card. Its details go to the payment service alone; the maker's cloud gets a token.
class ICardTokenizationService
{
public:
    virtual ~ICardTokenizationService() = default;

    /// Stores the card with the account. Gives the id of its payment token, or an empty text when anything failed.
    virtual Task<QString> Tokenize(QString creditCardNumber, int expirationMonth, int expirationYear, QString cvv,
                                   QString name, QString address1, QString address2, QString city, QString state,
                                   QString zip, QString country) = 0;
    virtual Task<> Add(QString tokenId) = 0;
};

} // namespace Pevra
