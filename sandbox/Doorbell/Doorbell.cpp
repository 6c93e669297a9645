#include "Doorbell.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra::Sandbox {

Doorbell::Doorbell(World& world) : _world(world)
{
    world.AddCommand({"press [DEVICE]", "Someone presses the button of the front door, or of the device of that name",
                      std::bind_front(&Doorbell::_raise, this, EventKind::Press)});
    world.AddCommand({"motion [DEVICE]", "Something moves at the front door, or at the device of that name",
                      std::bind_front(&Doorbell::_raise, this, EventKind::Motion)});
}

void Doorbell::Start(const SipPhoneOptions& options)
{
    Phone.reset();
    _world.Get<Events>().Endpoints = {Phone.emplace(options).Endpoint()};
}

QString Doorbell::_raise(EventKind kind, const QStringList& arguments)
{
    const QString name = arguments.join(' ');
    for (const Device* device : _world.Get<Devices>().Of(_world.Get<Accounts>().Demo())) {
        const bool isMeant = name.isEmpty() ? device->Id == DemoDevice::FrontDoor
                                            : name.compare(device->Description, Qt::CaseInsensitive) == 0;
        if (isMeant && !device->Kind.startsWith("chime"))
            return Format("Event {0} at {1}", _world.Get<Events>().Raise(kind, device->Id).Id, device->Description);
    }
    throw Exception("The demo account has no such doorbell or camera");
}

} // namespace Pevra::Sandbox
