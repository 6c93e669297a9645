#pragma once

#include "Pevra.App/ViewModels/Main/HistoryViewModel.h"
#include "Pevra.App/ViewModels/Main/MainViewModel.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Testing {

using Sandbox::EventKind;
namespace DemoDevice = Sandbox::DemoDevice;

/// The main page with the activity page in it.
class HomeTest : public ScreenTest
{
protected:
    static constexpr auto HistoryRoute = "GET porchlets/history";

    /// Waits until the menu and the activity page have all that they asked for.
    void LaunchHome()
    {
        LaunchSignedIn();
        Resize({1280, 800});
        AwaitActivity();
    }

    void AwaitActivity()
    {
        ASSERT_TRUE(Reaches(Pages::HistoryPage));
        ASSERT_TRUE(Eventually(
            [this] { return !Activity()->IsLoading && !Activity()->IsLazyLoading && !Main()->Links.IsEmpty(); }));
    }

    std::shared_ptr<MainViewModel> Main() const { return ViewModel<MainViewModel>(); }
    std::shared_ptr<HistoryViewModel> Activity() const { return ViewModel<HistoryViewModel>(); }

    /// A finished event, as the newest.
    quint64 AddEvent(EventKind kind, const QString& recordingStatus = "ready")
    {
        const Sandbox::Event event{
            .DeviceId = DemoDevice::FrontDoor, .Kind = kind, .Created = Time.Now(), .RecordingStatus = recordingStatus};
        return Events.Add(event).Id;
    }

    Sandbox::Events& Events = Cloud.Get<Sandbox::Events>();
    Sandbox::Devices& Devices = Cloud.Get<Sandbox::Devices>();
};

} // namespace Pevra::Testing
