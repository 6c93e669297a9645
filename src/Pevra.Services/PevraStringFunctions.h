#pragma once

#include "Pevra.Contracts/IPevraStringFunctions.h"

namespace Pevra {

/// The distance is the restricted one, in which no part of a text is edited twice. Letter case counts.
class PevraStringFunctions : public IPevraStringFunctions
{
public:
    int DamerauLevenshteinDistance(const QString& string1, const QString& string2) override;
};

} // namespace Pevra
