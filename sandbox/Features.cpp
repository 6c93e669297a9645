#include "World.h"

#include "Accounts/Accounts.h"
#include "Control.h"
#include "Devices/Chimes.h"
#include "Events/Recordings.h"

namespace Pevra::Sandbox {

void World::_addFeatures()
{
    _add<Control>();
    _add<Accounts>();
    _add<Devices>();
    _add<Chimes>();
    _add<Events>();
    _add<Recordings>();
}

} // namespace Pevra::Sandbox
