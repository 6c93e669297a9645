#pragma once

#include <QString>

namespace Pevra {

/// An amount in the currency format of the user's locale.
QString CurrencyText(double amount, int decimals = 2);

} // namespace Pevra
