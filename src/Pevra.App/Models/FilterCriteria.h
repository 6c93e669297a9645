#pragma once

#include <QString>

#include <optional>

namespace Pevra {

/// Which events an activity list shows.
enum class FilterCriteria { AllActivity, Calls, Motion, LiveView };

/// Reads a value's exact name, or a decimal number, which need not be that of a value.
std::optional<FilterCriteria> ParseFilterCriteria(const QString& text);

} // namespace Pevra
