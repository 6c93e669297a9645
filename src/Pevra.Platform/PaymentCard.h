#pragma once

#include <QString>

namespace Pevra {

/// A payment card as it was typed, for the payment service alone. It is never logged or stored.
struct PaymentCard
{
    QString Number;
    int ExpirationMonth = 0;
    /// Four digits, or two that stand for a year of this century.
    int ExpirationYear = 0;
    QString Cvc;
    QString Name;
    QString AddressLine1;
    QString AddressLine2;
    QString City;
    QString State;
    QString Zip;
    QString Country;

    bool operator==(const PaymentCard&) const = default;
};

} // namespace Pevra
