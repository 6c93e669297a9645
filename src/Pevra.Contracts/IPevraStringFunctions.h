#pragma once

#include <QString>

namespace Pevra {

/// Compares texts, to match a spoken name with a device.
class IPevraStringFunctions
{
public:
    virtual ~IPevraStringFunctions() = default;

    /// The insertions, deletions, substitutions and swaps of neighbours that turn one text into the other.
    virtual int DamerauLevenshteinDistance(const QString& string1, const QString& string2) = 0;
};

} // namespace Pevra
