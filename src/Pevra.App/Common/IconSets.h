#pragma once

#include <array>

/// Families of icons, as keys of the Icons table.
namespace Pevra::IconSets {

/// Ten levels of charge from empty to full, then external power.
inline constexpr std::array Batteries{"Battery0Icon", "Battery1Icon", "Battery2Icon",     "Battery3Icon",
                                      "Battery4Icon", "Battery5Icon", "Battery6Icon",     "Battery7Icon",
                                      "Battery8Icon", "Battery9Icon", "ExternalPowerIcon"};

} // namespace Pevra::IconSets
