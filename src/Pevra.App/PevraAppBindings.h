#pragma once

#include "Pevra.Toolkit/Kernel.h"

/// The application's binding module, loaded after that of the services.
namespace Pevra::PevraAppBindings {

void Load(Bindings& bindings);

} // namespace Pevra::PevraAppBindings
