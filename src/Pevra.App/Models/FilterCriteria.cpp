/*
 * Reads a filter from text, trying the names first and then a number.
 */
#include "FilterCriteria.h"

#include <QStringList>

namespace Pevra {

std::optional<FilterCriteria> ParseFilterCriteria(const QString& text)
{
    // The names must stay in the order of the enum, since the index becomes the value: "Motion" is
    // at 2.
    if (const auto index = QStringList{"AllActivity", "Calls", "Motion", "LiveView"}.indexOf(text); index >= 0)
        return static_cast<FilterCriteria>(index);
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(static_cast<FilterCriteria>(number)) : std::nullopt;
}

} // namespace Pevra
