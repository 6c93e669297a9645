#pragma once

#include "Pevra.Models/SetupAttempt.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Network/NetworkManager.h"
#include "sandbox/Setup/NewDevice.h"

namespace Pevra::Testing {

/// The application next to a device in set-up mode.
class WizardTest : public ScreenTest
{
protected:
    WizardTest() { Network.Start(); }

    /// Opens a page in the middle of the wizard, with the answers of the pages before it in `Attempt`.
    void OpenWizardAt(PageType page)
    {
        if (!Application)
            LaunchSignedIn();
        Open(page, Attempt);
    }

    /// Lets the clock run as fast as the application can follow, until the text shows.
    testing::AssertionResult SeesInTime(const QString& text)
    {
        static_cast<void>(Eventually([&] {
            Time.Advance(1s);
            return Shows(text);
        }));
        return Sees(text);
    }

    Sandbox::NetworkManager& Network = Cloud.Get<Sandbox::NetworkManager>();
    Sandbox::NewDevice& NewDevice = Cloud.Get<Sandbox::NewDevice>();
    std::shared_ptr<SetupAttempt> Attempt =
        std::make_shared<SetupAttempt>(SetupAttempt{.SetupType = SetupType::Doorbell,
                                                    .Attempts = 1,
                                                    .Name = "Porch",
                                                    .Address = "1 Oak Lane",
                                                    .Longitude = 2,
                                                    .Latitude = 1});
};

} // namespace Pevra::Testing
