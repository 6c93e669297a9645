#include "Pevra.App/ViewModels/Settings/DeviceLocationViewModel.h"
#include "Pevra.Contracts/IIncomingDingHandler.h"
#include "Pevra.Toolkit/Collections.h"
#include "WizardTest.h"
#include "sandbox/Devices/Devices.h"
#include "sandbox/Maps/GeoClue.h"

namespace Pevra::Testing {

class AddressTest : public WizardTest
{
protected:
    AddressTest() { Position.Start(); }

    std::shared_ptr<PevraDevice> OpenFor(qint64 id)
    {
        if (!Application)
            LaunchSignedIn();
        const auto device = FindFirst(Await(Get<IPevraDeviceService>()->List()), [id](const auto& listed) {
                                return listed->Id == id;
                            }).value();
        Open(Pages::DeviceLocationPage, device);
        return device;
    }

    Sandbox::GeoClue& Position = Cloud.Get<Sandbox::GeoClue>();
};

TEST_F(AddressTest, SavesThroughTheServiceOfTheKindAndKeepsARefusedAddressOutOfTheDevice)
{
    for (const auto& [id, save] : {std::pair{Sandbox::DemoDevice::FrontDoor, "PUT porchlets/{id}"},
                                   {Sandbox::DemoDevice::Hallway, "PUT chimes/{id}"}}) {
        const auto device = OpenFor(id);
        const auto before = *device;
        Type("Address", "3 Harbour");
        Click("3 Harbour Road");
        ASSERT_TRUE(Eventually([] { return Window()->findChild<QObject*>("tiles")->property("isReady").toBool(); }));
        Screenshot("DeviceAddress");

        Cloud.Api.Once(save, Answer::Error(500, "Not now"));
        Click("Use this address");
        ASSERT_TRUE(Sees("Not now"));
        Press(Qt::Key_Escape);
        EXPECT_EQ(device->Address, before.Address);
        EXPECT_EQ(device->Latitude, before.Latitude);

        Click("Use this address");
        EXPECT_TRUE(SeesNo("Use this address"));
        EXPECT_EQ(device->Address, "3 Harbour Road, Port Ellis, Maine 04855");
        EXPECT_EQ(Cloud.Get<Sandbox::Devices>().Get(id).Address, device->Address);
        EXPECT_EQ(Cloud.Get<Sandbox::Devices>().Get(id).Latitude, 43.9271);
        EXPECT_EQ(Cloud.Get<Sandbox::Devices>().Get(id).Longitude, device->Longitude);
    }
    EXPECT_EQ(Position.ClientsDeleted, 0);
}

TEST_F(AddressTest, OnlyTheWizardsAddressPageHoldsCallsBack)
{
    const auto takesCalls = [] { return Await(Get<IIncomingDingHandler>()->CanHandle({})); };
    OpenFor(Sandbox::DemoDevice::FrontDoor);
    EXPECT_TRUE(takesCalls());
    OpenWizardAt(Pages::DeviceLocationPage);
    EXPECT_FALSE(takesCalls());
}

TEST_F(AddressTest, ASaveOutlivesItsPageWithoutNavigating)
{
    const auto device = OpenFor(Sandbox::DemoDevice::FrontDoor);
    Type("Address", "3 Harbour");
    Click("3 Harbour Road");
    Cloud.Api.Once("PUT porchlets/{id}", Answer::Hang());
    Click("Use this address");
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("PUT porchlets/{id}") == 1; }));

    Open(Pages::DeviceSetupStartPage);
    Cloud.Api.Release();

    EXPECT_TRUE(Eventually([&] { return device->Latitude == 43.9271; }));
    EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::DeviceSetupStartPage);
}

TEST_F(AddressTest, OffersTheAddressHereThenSearchesOncePerPauseInTyping)
{
    OpenWizardAt(Pages::DeviceLocationPage);
    ASSERT_TRUE(Sees("Portland, OR 97214"));
    const auto page = ViewModel<DeviceLocationViewModel>();
    Time.Freeze();

    Type("Address", " Ma ");
    EXPECT_FALSE(page->IsSearching);
    Type("Address", "Map");
    Time.Advance(900ms);
    Cloud.Maps.Once("GET search", Answer::Hang());
    Type("Address", "Maple");
    Time.Advance(1s);
    ASSERT_TRUE(Eventually([&] { return Cloud.Maps.Count("GET search") > 0; }));
    EXPECT_EQ(Cloud.Maps.LastRequest("GET search").Field("q"), "Maple");

    Type("Address", "Street");
    Time.Advance(1s);
    ASSERT_TRUE(Sees("18 High Street"));
    EXPECT_EQ(page->Locations.Count(), 5);
    EXPECT_EQ(Cloud.Maps.Count("GET search"), 2);
    Screenshot("Addresses");

    // The first search fails late, which must not cost the later one's results.
    Cloud.Maps.Release("GET search", Answer::Error(500));
    ASSERT_TRUE(Eventually([&] { return Log.Contains("Unable to search for the address"); }));
    EXPECT_FALSE(page->SearchError);
    EXPECT_EQ(page->Locations.Count(), 5);
}

TEST_F(AddressTest, WithoutAPositionOrAGeocoderItSaysThatNothingWasFound)
{
    Position.IsAllowed = false;
    Cloud.Maps.SetReachable(false);
    OpenWizardAt(Pages::DeviceLocationPage);

    Type("Address", "Maple");

    EXPECT_TRUE(Sees("We could not find that address."));
    Screenshot("AddressNotFound");
    const auto page = ViewModel<DeviceLocationViewModel>();
    EXPECT_EQ(page->QueryHint.Get(), (Geopoint{33.765741, -118.184199}));
    EXPECT_FALSE(page->ChangeAddress.CanExecute());
}

} // namespace Pevra::Testing
