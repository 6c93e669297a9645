#pragma once

#include <QtGlobal>

#include <memory>

namespace Pevra {

/// Unwinds a coroutine whose work is no longer wanted. It is no failure, and so no std::exception: handlers pass it by.
struct Abandoned
{};

/// The base of every class with member coroutines. Such a coroutine holds its owner's shared_ptr until it ends, and
/// unwinds at its next co_await once the owner is retired or, not being shared, destroyed.
class Owner : public std::enable_shared_from_this<Owner>
{
    struct State
    {
        bool IsRetired = false;
        bool IsDestroyed = false;
        int KeptAlive = 0;
    };

public:
    /// What a running coroutine holds of its owner. A free function's coroutine holds an empty one.
    class Hold
    {
    public:
        Hold() = default;
        explicit Hold(const Owner& owner) : _owner(owner.weak_from_this().lock()), _state(owner._state) {}

        bool IsAbandoned() const;

    private:
        std::shared_ptr<const Owner> _owner;
        std::shared_ptr<const State> _state;
    };

    virtual ~Owner();
    Q_DISABLE_COPY_MOVE(Owner)

    /// Abandons the owner's unfinished work. A page retires its view model when it is left.
    void Retire() { _state->IsRetired = true; }
    bool IsRetired() const { return _state->IsRetired; }

protected:
    Owner() = default;

    /// While the result lives, work goes on although the owner is retired: for a last save or a hang-up.
    /// Such work asks IsRetired() before it navigates.
    [[nodiscard]] std::shared_ptr<void> KeepAlive() const;

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The shared_ptr that owns `owner`, with its own type.
template <typename T>
std::shared_ptr<T> Shared(T* owner)
{
    return std::shared_ptr<T>(owner->shared_from_this(), owner);
}

} // namespace Pevra
