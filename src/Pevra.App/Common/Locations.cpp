/*
 * Splits one string of two-letter codes at its spaces into a new list on each call.
 */
#include "Locations.h"

namespace Pevra {

QStringList Locations::States()
{
    return QStringLiteral("AL AK AZ AR CA CO CT DE DC FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV NH "
                          "NJ NM NY NC ND OH OK OR PA RI SC SD TN TX UT VT VA WA WV WI WY")
        .split(' ');
}

} // namespace Pevra

#include "moc_Locations.cpp"
