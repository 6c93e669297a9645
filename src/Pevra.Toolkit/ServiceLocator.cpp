/*
 * Swaps the process's one kernel pointer for as long as a guard object lives.
 */
#include "ServiceLocator.h"

#include "Exception.h"

#include <utility>

namespace Pevra {

Kernel& ServiceLocator::_current()
{
    if (!_kernel)
        throw Exception("The service locator's provider is not set");
    return *_kernel;
}

KernelServiceLocator::KernelServiceLocator(Kernel& kernel) : _previous(std::exchange(ServiceLocator::_kernel, &kernel))
{}

// Guards must end in reverse order of creation, or a stale pointer returns.
KernelServiceLocator::~KernelServiceLocator()
{
    ServiceLocator::_kernel = _previous;
}

} // namespace Pevra
