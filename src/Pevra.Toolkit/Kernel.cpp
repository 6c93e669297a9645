/*
 * Answers a contract from the kept instances first, then from its binding, and lets go of the kept
 * ones newest first.
 */
#include "Kernel.h"

#include "Exception.h"
#include "TypeName.h"

namespace Pevra {

Kernel::Kernel(const std::vector<Module>& modules)
{
    for (const auto& load : modules)
        load(_bindings);
}

Kernel::~Kernel()
{
    while (!_instances.empty()) {
        // Taken out first: its destructor may still resolve the older ones.
        const auto newest = std::move(_instances.back());
        _instances.pop_back();
    }
}

std::shared_ptr<void> Kernel::_resolve(std::type_index contract)
{
    for (const auto& [type, instance] : _instances) {
        if (type == contract)
            return instance;
    }
    const auto binding = _bindings._bindings.find(contract);
    // Null makes Get build the class itself, or fail if it is abstract.
    if (binding == _bindings._bindings.end())
        return nullptr;
    auto instance = binding->second.Create(*this);
    // Create has already resolved the dependencies, so the kept ones among them stand earlier in
    // the list and are released later.
    if (binding->second.Lifetime == Scope::PerContainer)
        _instances.emplace_back(contract, instance);
    return instance;
}

void Kernel::_failUnbound(std::type_index contract)
{
    throw Exception("No binding for " + TypeName(contract));
}

} // namespace Pevra
