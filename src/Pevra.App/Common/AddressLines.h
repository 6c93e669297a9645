#pragma once

#include <QRegularExpression>

namespace Pevra {

/// A postal address with each of its parts on a line of its own.
inline QString AddressLines(QString address)
{
    static const QRegularExpression separator(",\\s*");
    return address.replace(separator, "\n");
}

} // namespace Pevra
