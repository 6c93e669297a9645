#pragma once

#include "Kernel.h"

namespace Pevra {

/// The process's container, for code that cannot take constructor arguments.
class ServiceLocator
{
public:
    static bool IsProviderSet() { return _kernel != nullptr; }

    /// Fails while no KernelServiceLocator exists.
    template <typename T>
    static std::shared_ptr<T> Get()
    {
        return _current().Get<T>();
    }

private:
    friend class KernelServiceLocator;

    static Kernel& _current();

    static inline Kernel* _kernel = nullptr;
};

/// Lets the service locator answer from a container for as long as this object lives.
class KernelServiceLocator
{
public:
    explicit KernelServiceLocator(Kernel& kernel);
    ~KernelServiceLocator();
    KernelServiceLocator(const KernelServiceLocator&) = delete;
    KernelServiceLocator& operator=(const KernelServiceLocator&) = delete;

private:
    Kernel* _previous;
};

} // namespace Pevra
