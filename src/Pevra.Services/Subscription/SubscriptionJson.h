#pragma once

#include "Pevra.Models/CreditCardToken.h"
#include "Pevra.Models/SubscriptionNotification.h"
#include "Pevra.Models/SubscriptionStatus.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

// The billing API's answers. A number that cannot be read, or an element that is no object, is thrown.

SubscriptionStatus ReadSubscriptionStatus(const Json& status);
SubscriptionNotification ReadSubscriptionNotification(const Json& notice);
CreditCardToken ReadCreditCardToken(const Json& card);

} // namespace Pevra
