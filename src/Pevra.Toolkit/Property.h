#pragma once

#include "Spawn.h"

#include <QScopeGuard>

#include <concepts>
#include <functional>
#include <vector>

namespace Pevra {

/// The part of a Property that does not depend on its type.
class PropertyBase
{
public:
    explicit PropertyBase(std::function<void()> notify) : _observers{std::move(notify)} {}
    Q_DISABLE_COPY_MOVE(PropertyBase)

    /// Calls the observer after each change, for as long as the property lives: meant for the property's own object.
    /// Others connect to the signal `changed<Name>`. The observer may fail or return a task.
    template <typename Observer>
    void OnChanged(Observer observer)
    {
        _observers.push_back([observer] { RunHandler(observer); });
    }

    /// Tells of a change that no assignment showed.
    void Notify() const
    {
        for (const auto& observer : _observers)
            observer();
    }

private:
    std::vector<std::function<void()>> _observers;
};

/// A value that reads and assigns like a field and tells its bindings when it changes. Declared by PEVRA_PROPERTY.
template <typename T>
class Property : public PropertyBase
{
public:
    Property(std::function<void()> notify, T value) : PropertyBase(std::move(notify)), _value(std::move(value)) {}

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }

    /// Reaches the members of the value, or of the object that it points to.
    decltype(auto) operator->() const
    {
        if constexpr (requires { typename T::element_type; })
            return _value.get();
        else
            return &_value;
    }

    explicit operator bool() const
        requires requires { typename T::element_type; }
    {
        return _value != nullptr;
    }

    /// Assigning an equal value changes nothing.
    Property& operator=(T value)
    {
        if constexpr (std::equality_comparable<T>) {
            if (value == _value)
                return *this;
        }
        // The old value outlives the notification, so that no binding ever sees a destroyed object.
        std::swap(_value, value);
        Notify();
        return *this;
    }

    Property& operator=(const Property& other) { return *this = other._value; }

private:
    T _value;
};

/// Holds a flag true until the end of the scope, however that is reached.
[[nodiscard]] inline auto Busy(Property<bool>& flag)
{
    flag = true;
    return qScopeGuard([&flag] { flag = false; });
}

} // namespace Pevra
