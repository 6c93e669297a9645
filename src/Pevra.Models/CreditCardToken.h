#pragma once

#include <QString>

namespace Pevra {

/// A stored payment card.
struct CreditCardToken
{
    qint64 Id = 0;
    QString CardType;
    QString DisplayExpiry;
    QString DisplayNumber;
    bool IsActive = false;
    bool IsDefault = false;
    QString LastDigits;
    QString Month;
    QString Year;
};

} // namespace Pevra
