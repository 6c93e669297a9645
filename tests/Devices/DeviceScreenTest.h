#pragma once

#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Toolkit/Collections.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Devices/Devices.h"

namespace Pevra::Testing {

namespace DemoDevice = Sandbox::DemoDevice;

/// The pages of the demo account's devices.
class DeviceScreenTest : public ScreenTest
{
protected:
    Sandbox::Device& InCloud(qint64 id) { return Cloud.Get<Sandbox::Devices>().Get(id); }

    /// Opens a page with the device as the cloud has it now, after starting the application if need be.
    void OpenFor(qint64 id, PageType page = Pages::DevicePage)
    {
        if (!Application)
            LaunchSignedIn();
        const auto devices = Await(Get<IPevraDeviceService>()->List());
        Device = FindFirst(devices, [id](const auto& device) { return device->Id == id; }).value();
        (page == Pages::DevicePage ? Frames()->Root() : Frames()->Current())->Navigate(page, Device);
    }

    /// Walks from the device's page to an entry of its menu.
    void OpenFor(qint64 id, const QString& menuEntry)
    {
        OpenFor(id);
        ClickInMenu(menuEntry);
    }

    /// The menu is leftmost; a filter or an event beside it may have the same name.
    static void ClickInMenu(const QString& entry)
    {
        Find(entry);
        const auto namesakes = FindAll(entry);
        ASSERT_FALSE(namesakes.empty());
        Click(std::ranges::min(namesakes, {}, [](const auto* item) { return item->mapToScene({}).x(); }));
    }

    /// Closes the dialog that has this text.
    void Dismiss(const QString& text, const QString& button = "Close")
    {
        ASSERT_TRUE(Sees(text));
        Click(button);
        ASSERT_TRUE(SeesNo(text));
    }

    /// The next request of the route is refused with `Refused`.
    void RefuseOnce(const QString& route) { Cloud.Api.Once(route, Answer::Error(422, Refused)); }

    void Slide(const QString& slider, int steps)
    {
        Find(slider)->forceActiveFocus();
        for (int step = 0; step < std::abs(steps); ++step)
            Press(steps > 0 ? Qt::Key_Right : Qt::Key_Left);
    }

    static constexpr auto Refused = "The cloud says no";
    static constexpr auto Saved = "Your new settings have been saved.";

    /// The object that the pages share.
    std::shared_ptr<PevraDevice> Device;
};

} // namespace Pevra::Testing
