#pragma once

#include "Pevra.Toolkit/ServiceLocator.h"

#include <optional>

namespace Pevra {

/// Finds services for background tasks. In a process without a container, the first one to be asked builds one from
/// the services module alone, which all others use for as long as that one lives.
class TaskBootstrapper
{
public:
    template <typename T>
    std::shared_ptr<T> Service()
    {
        if (!ServiceLocator::IsProviderSet())
            _createKernel();
        return ServiceLocator::Get<T>();
    }

private:
    void _createKernel();

    std::optional<Kernel> _kernel;
    std::optional<KernelServiceLocator> _locator;
};

} // namespace Pevra
