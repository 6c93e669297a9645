#include "World.h"

#include "Accounts/Accounts.h"
#include "Control.h"

namespace Pevra::Sandbox {

void World::_addFeatures()
{
    _add<Control>();
    _add<Accounts>();
}

} // namespace Pevra::Sandbox
