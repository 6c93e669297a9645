#include "Currency.h"

#include <QLocale>

namespace Pevra {

QString CurrencyText(double amount, int decimals)
{
    // The C locale has no currency sign at all.
    const QLocale locale =
        QLocale().currencySymbol().isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
    return locale.toCurrencyString(amount, {}, decimals);
}

} // namespace Pevra
