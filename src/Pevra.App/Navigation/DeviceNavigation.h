#pragma once

#include "Pevra.App/Models/LinkModel.h"

namespace Pevra {

/// The links of a device's menu, whether or not they apply to the device. The two lists share no link.
class DeviceNavigation
{
public:
    /// The ids of the two links to the motion settings.
    static constexpr auto MotionSettingsLink = "MotionSettingsLink";
    static constexpr auto PevraHwbMotionZonesLink = "PevraHwbMotionZonesLink";

    DeviceNavigation();

    /// For the device's owner.
    const LinkModels Links;
    /// For a user with whom it is shared.
    const LinkModels SharedLinks;
};

} // namespace Pevra
