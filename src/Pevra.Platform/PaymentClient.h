#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

namespace Pevra {

/// A payment card as the payment service takes it. It is never logged or stored.
struct PaymentCard
{
    QString Number;
    QString ExpirationMonth;
    QString ExpirationYear;
    QString Cvc;
    QString Name;
    QString AddressLine1;
    QString AddressLine2;
    QString City;
    QString State;
    QString Zip;
    QString Country;
};

namespace PaymentClient {

/// Has the payment service turn the card into a single-use token, and gives the token's id. Empty fields are left
/// out. A refusal fails with the service's words, less any number in them.
Task<QString> CreateToken(QString publishableKey, PaymentCard card);

} // namespace PaymentClient

} // namespace Pevra
