#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Pevra {

class Kernel;

enum class Scope { PerResolution, PerContainer };

/// Declares which class answers which contract.
class Bindings
{
public:
    using Factory = std::function<std::shared_ptr<void>(Kernel&)>;

    /// A later binding of a contract replaces an earlier one.
    template <typename Contract, typename Class = Contract>
    void Bind(Scope scope = Scope::PerResolution);

    /// Answers the contract with an object that already exists.
    template <typename Contract>
    void BindInstance(std::shared_ptr<Contract> instance)
    {
        _bindings[typeid(Contract)] = {Scope::PerResolution, [instance](Kernel&) { return instance; }};
    }

private:
    friend class Kernel;

    struct Binding
    {
        Scope Lifetime;
        Factory Create;
    };

    std::unordered_map<std::type_index, Binding> _bindings;
};

/// The dependency-injection container. It builds a class through its constructor, whose parameters are all
/// `std::shared_ptr`s to what the container can resolve. It is read-only once built.
class Kernel
{
public:
    using Module = std::function<void(Bindings&)>;

    /// Loads the modules in their order.
    explicit Kernel(const std::vector<Module>& modules);
    ~Kernel();
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    /// A contract needs a binding; a class without one is built anew each time.
    template <typename T>
    std::shared_ptr<T> Get()
    {
        if (auto bound = _resolve(typeid(T)))
            return std::static_pointer_cast<T>(std::move(bound));
        if constexpr (std::is_abstract_v<T>)
            _failUnbound(typeid(T));
        else
            return Build<T>();
    }

    /// A new instance of the class, whatever is bound.
    template <typename Class, typename... Arguments>
    std::shared_ptr<Class> Build(Arguments... arguments)
    {
        // Tries one more argument until the constructor is satisfied.
        if constexpr (std::is_constructible_v<Class, Arguments...>) {
            return std::shared_ptr<Class>(new Class(arguments...));
        } else {
            static_assert(sizeof...(Arguments) < 16, "The class has no constructor that takes only shared_ptrs");
            return Build<Class>(arguments..., Dependency{this});
        }
    }

private:
    /// Becomes whichever dependency a constructor asks for.
    struct Dependency
    {
        Kernel* Source;

        template <typename T>
        operator std::shared_ptr<T>() const
        {
            return Source->Get<T>();
        }
    };

    std::shared_ptr<void> _resolve(std::type_index contract);
    [[noreturn]] static void _failUnbound(std::type_index contract);

    Bindings _bindings;
    /// The one-per-container instances, in the order in which they were built.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _instances;
};

template <typename Contract, typename Class>
void Bindings::Bind(Scope scope)
{
    _bindings[typeid(Contract)] = {scope,
                                   [](Kernel& kernel) { return std::shared_ptr<Contract>(kernel.Build<Class>()); }};
}

} // namespace Pevra
