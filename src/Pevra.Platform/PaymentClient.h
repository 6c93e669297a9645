#pragma once

#include "PaymentCard.h"
#include "Pevra.Toolkit/Task.h"

namespace Pevra {

namespace PaymentClient {

/// Has the payment service turn the card into a single-use token, and gives the token's id. The expiry is sent with
/// two digits for the month and four for the year; empty fields are left out. A refusal fails with the service's words,
/// less any number in them.
Task<QString> CreateToken(QString publishableKey, PaymentCard card);

} // namespace PaymentClient

} // namespace Pevra
