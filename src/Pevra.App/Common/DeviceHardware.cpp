/*
 * Asks the hardware service at the first read and keeps the answer in an optional, so that a
 * stored false also counts as known and is not asked for again.
 */
#include "DeviceHardware.h"

#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Toolkit/ServiceLocator.h"

namespace Pevra {

bool DeviceHardware::IsPhone()
{
    if (!_isPhone)
        _isPhone = ServiceLocator::Get<IUserHardwareService>()->IsPhone();
    return *_isPhone;
}

bool DeviceHardware::IsTablet()
{
    if (!_isTablet)
        _isTablet = ServiceLocator::Get<IUserHardwareService>()->IsTablet();
    return *_isTablet;
}

} // namespace Pevra

#include "moc_DeviceHardware.cpp"
