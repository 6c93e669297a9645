#pragma once

#include "Pevra.Contracts/IPevraDeviceService.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Devices/Devices.h"

namespace Pevra::Testing {

namespace DemoDevice = Sandbox::DemoDevice;

/// Opens a page of the motion settings for one of the sandbox's devices.
class MotionTest : public ScreenTest
{
protected:
    static constexpr auto Update = "PUT porchlets/{id}";

    /// Starts the application and reads `Device` from the cloud.
    void LaunchWith(qint64 id)
    {
        LaunchSignedIn();
        for (const auto& device : Await(Get<IPevraDeviceService>()->List())) {
            if (device->Id == id)
                Device = device;
        }
    }

    /// What the cloud holds.
    Json& SettingsOf(qint64 id) { return Cloud.Get<Sandbox::Devices>().Get(id).Settings; }

    std::shared_ptr<PevraDevice> Device;
};

} // namespace Pevra::Testing
