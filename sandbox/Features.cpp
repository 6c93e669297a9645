/*
 * Lists the features that a World is made of, each added once and in a deliberate order.
 */
#include "World.h"

#include "Accounts/AccountSettings.h"
#include "Accounts/Accounts.h"
#include "Billing/Subscriptions.h"
#include "Control.h"
#include "Devices/Chimes.h"
#include "Devices/Sharing.h"
#include "Doorbell/Doorbell.h"
#include "Events/Recordings.h"
#include "Maps/GeoClue.h"
#include "Maps/Geocoder.h"
#include "Network/NetworkManager.h"
#include "Partners/Partners.h"
#include "Power/LoginManager.h"
#include "Push/PushRegistrations.h"
#include "Setup/NewDevice.h"
#include "Setup/SetupRecords.h"
#include "Web/Website.h"

namespace Pevra::Sandbox {

void World::_addFeatures()
{
    _add<Control>();
    _add<NetworkManager>();
    _add<LoginManager>();
    _add<GeoClue>();
    _add<Geocoder>();
    _add<NewDevice>();
    _add<SetupRecords>();
    _add<Accounts>();
    _add<Devices>();
    _add<AccountSettings>();
    _add<Sharing>();
    _add<Partners>();
    _add<PaymentService>();
    _add<Subscriptions>();
    _add<Chimes>();
    // The constructor of Events fetches Accounts and Devices from the World, and that of
    // Recordings fetches Devices and Events. Each therefore stands below what it fetches, and a
    // new feature should do the same.
    _add<Events>();
    _add<Recordings>();
    _add<Doorbell>();
    _add<Website>();
    _add<Sandbox::PushRelay>();
    _add<PushRegistrations>();
}

} // namespace Pevra::Sandbox
