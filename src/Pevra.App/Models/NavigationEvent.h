#pragma once

#include "LinkModel.h"

namespace Pevra {

/// The message that a link of a menu was followed.
struct NavigationEvent
{
    std::shared_ptr<Pevra::LinkModel> LinkModel;
};

} // namespace Pevra
