/*
 * Tells coroutines when to stop, through state that outlives the owner.
 */
#include "Owner.h"

namespace Pevra {

bool Owner::Hold::IsAbandoned() const
{
    return _state && (_state->IsDestroyed || (_state->IsRetired && _state->KeptAlive == 0));
}

Owner::~Owner()
{
    _state->IsDestroyed = true;
}

std::shared_ptr<void> Owner::KeepAlive() const
{
    ++_state->KeptAlive;
    // Also holds a shared owner; with two results alive, dropping one leaves KeptAlive at 1.
    return {_state.get(), [state = _state, self = weak_from_this().lock()](void*) { --state->KeptAlive; }};
}

} // namespace Pevra
