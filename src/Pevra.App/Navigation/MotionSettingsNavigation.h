#pragma once

#include "Pevra.App/Models/LinkModel.h"

namespace Pevra {

/// The links to a device's motion settings.
class MotionSettingsNavigation
{
public:
    MotionSettingsNavigation();

    const LinkModels Links;
};

} // namespace Pevra
