#pragma once

#include "Pevra.Toolkit/Kernel.h"

/// The services module, which the application and the background tasks both load.
namespace Pevra::PevraServiceBindings {

void Load(Bindings& bindings);

} // namespace Pevra::PevraServiceBindings
