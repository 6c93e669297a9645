/*
 * Builds the kernel first, since the locator is constructed from it.
 */
#include "TaskBootstrapper.h"

#include "Pevra.Services/Ioc/PevraServiceBindings.h"

namespace Pevra {

void TaskBootstrapper::_createKernel()
{
    _kernel.emplace(std::vector<Kernel::Module>{PevraServiceBindings::Load});
    _locator.emplace(*_kernel);
}

} // namespace Pevra
