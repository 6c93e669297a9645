/*
 * Plays the whole wizard once for each `Walk`, from the first page to the new device on the main
 * page. A walk holds both the labels to click and the results to expect, and `WalkTest` supplies
 * the steps that need more than a click: choosing the network and entering a fixed address. The
 * single test body follows the order of the pages, so a page added to the wizard needs a step at
 * the same place here. At the end it compares the set-up record, the device and the requests kept
 * by the sandbox with the walk.
 */
#include "WizardTest.h"
#include "sandbox/Devices/Devices.h"
#include "sandbox/Setup/SetupRecords.h"

namespace Pevra::Testing {

namespace {

// Both texts hold characters that XML and rich text treat as markup, and the emoji takes two
// UTF-16 units, so a missing escape or a cut on the way makes the device refuse them.
constexpr auto AwkwardNetwork = "<Tom & \"Jo\"> 🏡";
constexpr auto AwkwardPassword = "a<b&c\"d";

// Filled by position in the suite below, so the order of the fields matters; the last two may be
// left out.
struct Walk
{
    // Becomes part of the test's name and of the screenshot files, so it must be unique and
    // consist of letters, digits or underscores.
    std::string Name;
    /// What is clicked from the start page up to the address page.
    QStringList Opening;
    QString Network;
    QString Kind;
    QString DeviceName;
    // The value expected in the set-up record: 1 after choosing "Digital", 2 for the walk without
    // a chime, and 0 where the question does not arise.
    int ChimeType = 0;
    bool HasFixedAddress = false;
};

// GoogleTest finds this by the type of its argument; `PrintToStringParamName` uses it to name the
// tests.
void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.Name;
}

} // namespace

class WalkTest : public WizardTest, public testing::WithParamInterface<Walk>
{
protected:
    /// Waits for the control, lays its page out at both sizes, and clicks.
    void Choose(const QString& control)
    {
        Find(control);
        Screenshot(QString::fromStdString(GetParam().Name) + '-' + Frames()->Current()->CurrentPageType().ToString());
        // A busy button is there, but does not answer yet.
        ASSERT_TRUE(Eventually([&] { return !Find(control)->property("busy").toBool(); }));
        Click(control);
    }

    // Leaves the gateway out at first, to see the save refused and the one empty field marked, and
    // then completes the form.
    void EnterFixedAddress()
    {
        Click("Advanced network settings");
        Click("Fixed address");
        Type("IP address", "10.0.0.9");
        Type("Subnet mask", "255.0.0.0");
        Type("DNS server", "10.0.0.2");
        Click("Save");
        ASSERT_TRUE(Sees("Please fill out all fields before continuing"));
        Click("Close");
        // The field that is missing says so; examples are hints, not values.
        EXPECT_EQ(FindAll("A fixed address needs this").size(), 1u);
        EXPECT_TRUE(Find("Gateway")->property("text").toString().isEmpty());
        Screenshot("FixedAddressMissing");
        Type("Gateway", "10.0.0.1");
        EXPECT_TRUE(SeesNo("A fixed address needs this"));
        Choose("Save");
    }

    void ChooseNetwork(const Walk& walk)
    {
        ASSERT_TRUE(Reaches(Pages::NetworkSetupPage));
        Choose(walk.Network);
        // This network asks for no password, and choosing it is already enough to move on.
        if (walk.Network == "Corner Café Guests")
            return;
        Type("Wi-Fi password", walk.Network == AwkwardNetwork ? AwkwardPassword : Sandbox::NewDevice::WifiPassword);
        if (walk.HasFixedAddress)
            EnterFixedAddress();
        Choose("Continue");
    }
};

TEST_P(WalkTest, LeadsFromTheFirstPageToTheDeviceOnTheMainPage)
{
    const Walk& walk = GetParam();
    const bool isChime = walk.Kind == "chime";
    NewDevice.AccessPoints.push_back({AwkwardNetwork, 50, "wpa-personal", AwkwardPassword});
    // The walk with the fixed address also gets the outdated device, so one run covers both.
    NewDevice.IsOutdated = walk.HasFixedAddress;
    LaunchSignedIn();
    Open(Pages::DeviceSetupStartPage);

    for (const QString& control : walk.Opening)
        Choose(control);
    Type("Address", "7 Maple");
    // Only the beginning of the address is typed; the rest, down to the coordinates checked below,
    // comes from the suggestion.
    Click("7 Maple Avenue");
    Choose("Use this address");
    Choose(isChime ? "Yes, it is pulsing" : "The light is spinning");
    Choose("Open Wi-Fi settings");
    ChooseNetwork(walk);
    // A chime is linked to a doorbell at this point, whereas the other kinds are offered for
    // sharing.
    if (isChime) {
        ASSERT_TRUE(Reaches(Pages::ChimeLinkedPorchletsPage));
        Click("Sound for calls");
        Choose("Continue");
    } else {
        Choose("Continue without sharing");
    }
    ASSERT_TRUE(Reaches(Pages::SetupCompletePage));
    EXPECT_EQ(Shows("It is updating its software"), NewDevice.IsOutdated);
    Choose("Done");

    EXPECT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_TRUE(Sees(walk.DeviceName));
    // The record names the device that came out of the set-up, so the two are checked as a pair.
    const auto& record = *Cloud.Get<Sandbox::SetupRecords>().Latest();
    const auto& device = Cloud.Get<Sandbox::Devices>().Get(record.DeviceId);
    EXPECT_EQ(device.Kind, walk.Kind);
    EXPECT_EQ(device.Description, walk.DeviceName);
    EXPECT_EQ(device.Address, "7 Maple Avenue, Brookfield, Vermont 05036");
    EXPECT_EQ(device.Latitude, 44.0412);
    EXPECT_EQ(record.ChimeType, walk.ChimeType);
    // Looks at the document the device received, as a gateway shown on the page could still be
    // lost on the way.
    EXPECT_EQ(Cloud.Device.LastRequest().Body.contains("<gateway>10.0.0.1</gateway>"), walk.HasFixedAddress);
    EXPECT_EQ(Cloud.Api.Count("POST chimes/{id}/porchlets/{device}/chime_porchlet_link"), isChime ? 1 : 0);
    EXPECT_FALSE(Log.Contains(Sandbox::NewDevice::WifiPassword));
}

// The two wired walks split at the chime question: "Yes, it has one" goes on to choose a type,
// while "No, it has none" skips that page.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, WalkTest,
    testing::Values(Walk{"Doorbell", {"Video Doorbell", "Back Door"}, AwkwardNetwork, "doorbell", "Back Door"},
                    Walk{"Camera", {"Mounto Cam", "Back Yard"}, "Corner Café Guests", "mounto_cam", "Back Yard"},
                    Walk{"WiredWithChime",
                         {"Wired Doorbell", "Yes, it has one", "It is installed", "Digital", "Office"},
                         "Old Router",
                         "hwb_v1",
                         "Office",
                         1},
                    Walk{"WiredWithPowerKit",
                         {"Wired Doorbell", "No, it has none", "It is installed", "Office"},
                         "Alder House",
                         "hwb_v1",
                         "Office",
                         2,
                         true},
                    Walk{"Chime", {"Chime", "Continue", "Upstairs"}, "Garden Cabin", "chime", "Upstairs"}),
    testing::PrintToStringParamName());

} // namespace Pevra::Testing
