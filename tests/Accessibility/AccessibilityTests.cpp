#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Models/SetupAttempt.h"
#include "Pevra.Toolkit/Collections.h"
#include "ScreenSupport/AccessibleTree.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Billing/Subscriptions.h"
#include "sandbox/Devices/Devices.h"
#include "sandbox/Maps/GeoClue.h"
#include "sandbox/Network/NetworkManager.h"

namespace Pevra::Testing {
namespace {

// As a screen reader has it: on before the application starts.
const bool AssistiveToolsAreOn = qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

namespace DemoDevice = Sandbox::DemoDevice;
using AccessibleTree::Node;

/// What a control must say of itself. A state that begins with "!" must be absent.
struct Control
{
    QString Name;
    QString Role;
    QStringList States;
    std::optional<QString> Text;
    std::optional<QString> Description;

    /// A password field's name is blank, so its label is its description.
    bool IsNamed(const Node& node) const
    {
        return node.Name == Name || (node.Name.isEmpty() && node.Description == Name);
    }

    bool IsMetBy(const Node& node) const
    {
        const auto holds = [&](const QString& state) {
            return state.startsWith('!') ? !node.States.contains(state.mid(1)) : node.States.contains(state);
        };
        return IsNamed(node) && node.Role == Role && std::ranges::all_of(States, holds) &&
               (!Text || (node.HasText && node.Text == *Text)) && (!Description || node.Description == *Description);
    }
};

class AccessibilityTest : public ScreenTest
{
protected:
    AccessibilityTest()
    {
        Cloud.Get<Sandbox::NetworkManager>().Start();
        Cloud.Get<Sandbox::GeoClue>().Start();
    }

    void OpenFor(qint64 id, PageType page)
    {
        LaunchSignedIn();
        const auto devices = Await(Get<IPevraDeviceService>()->List());
        Open(page, FindFirst(devices, [id](const auto& device) { return device->Id == id; }).value());
    }

    void OpenWizardAt(PageType page)
    {
        LaunchSignedIn();
        Open(page, std::make_shared<SetupAttempt>(SetupAttempt{.SetupType = SetupType::Doorbell, .Name = "Porch"}));
    }

    /// Waits until the tree holds every control as it must; a failure names what the tree holds instead.
    void ExpectExposed(const std::vector<Control>& controls)
    {
        std::vector<Node> nodes;
        const auto unmet = [&] {
            return Filter(controls, [&](const Control& control) {
                return std::ranges::none_of(nodes, [&](const Node& node) { return control.IsMetBy(node); });
            });
        };
        if (Eventually([&] { return nodes = AccessibleTree::Read(), unmet().empty(); }, 10s))
            return;
        std::ostringstream failure;
        for (const auto& control : unmet())
            failure << '"' << control.Name.toStdString() << "\" (" << control.Role.toStdString() << "; "
                    << control.States.join(' ').toStdString() << ") is not exposed.\n";
        failure << "The tree holds:";
        for (const auto& node : nodes)
            failure << "\n    " << testing::PrintToString(node);
        ADD_FAILURE() << failure.str();
    }
};

TEST_F(AccessibilityTest, EveryPageExposesItsControlsAsTheyAreDrawn)
{
    ASSERT_TRUE(AssistiveToolsAreOn);
    const QString typed = "open-sesame";
    const struct
    {
        const char* Page;
        std::function<void()> Visit;
        std::vector<Control> Controls;
    } pages[] = {
        {"log in",
         [&] {
             Launch();
             Click("Log in");
             Type("E-mail", "dana@pevra.example");
             Type("Password", typed);
         },
         {{"Welcome back", "heading", {}, "Welcome back"},
          {"E-mail", "text", {"enabled", "focusable"}, "dana@pevra.example"},
          {"Password", "password text", {"enabled", "focusable"}, QString(typed.size(), u'•')},
          {"Log in", "push button", {"enabled"}}}},
        {"the activity",
         [this] { LaunchSignedIn(); },
         {{"Activity", "heading", {}},
          {"Recent activity", "heading", {}},
          {"All", "push button", {"selected"}},
          {"Calls", "push button", {"!selected"}},
          {"Previous devices", "push button", {"!enabled"}}}},
        {"a device's address, before a result is picked",
         [this] {
             OpenFor(DemoDevice::FrontDoor, Pages::DeviceLocationPage);
             Type("Address", "3 Harbour");
         },
         {{"Address", "text", {"enabled"}},
          {"3 Harbour Road", "radio button", {"enabled", "!checked"}},
          {"Use this address", "push button", {"!enabled", "!sensitive", "!focusable"}}}},
        {"a shared device's settings",
         [this] { OpenFor(DemoDevice::NeighboursPorch, Pages::DeviceSettingsPage); },
         {{"Location", "push button", {"!enabled"}}}},
        {"the plans",
         [this] {
             Cloud.Get<Sandbox::Subscriptions>().Of(Demo) = {
                 Sandbox::Subscriptions::Monthly, {DemoDevice::FrontDoor}, {}, 1};
             LaunchSignedIn();
             Await(Get<IActivator>()->Go("pevra://app/myplan"));
             Click("Continue");
         },
         {{"Monthly", "radio button", {"enabled", "checked"}}, {"Yearly", "radio button", {"enabled", "!checked"}}}},
        {"the device's network address",
         [this] { OpenWizardAt(Pages::AdvancedNetworkPage); },
         {{"Automatically (DHCP)", "radio button", {"checked"}}, {"Fixed address", "radio button", {"!checked"}}}},
        {"the light that the device shows",
         [this] {
             OpenWizardAt(Pages::RetrySetupPage);
             Click("Top flashing");
         },
         {{"Top flashing", "push button", {"selected"}}, {"Right flashing", "push button", {"!selected"}}}},
        {"the drawn zones",
         [this] {
             auto& porch = Cloud.Get<Sandbox::Devices>().Get(DemoDevice::SideGate).Settings["motion_zones"]["zone1"];
             porch = {{"name", "Porch"}, {"state", "1"}};
             for (int corner = 1; corner <= 8; ++corner)
                 porch[Format("vertex{0}", corner).toStdString()] = {{"x", 0.1 * corner},
                                                                     {"y", corner % 2 ? 0.2 : 0.6}};
             Time.Freeze();
             Cloud.Api.Always("POST porchlets/{id}/vod", Answer::Text("{}"));
             OpenFor(DemoDevice::SideGate, Pages::MotionZones2Page);
         },
         {{"Porch", "radio button", {"enabled", "checked"}},
          {"Zone 2", "radio button", {"enabled", "!checked"}},
          {"Porch", "push button", {"enabled", "focusable"}},
          {"Corner 8", "push button", {"enabled", "focusable"}},
          {"Name", "text", {"enabled"}, "Porch"},
          {"Active", "check box", {"enabled", "checked"}},
          {"Clear zone", "push button", {"enabled"}},
          {"Save", "push button", {"enabled"}}}},
        {"the networks that a new device sees",
         [this] {
             LaunchSignedIn();
             Open(Pages::NetworkSetupPage,
                  std::make_shared<SetupAttempt>(
                      SetupAttempt{.SetupType = SetupType::Doorbell,
                                   .Networks = {{.Ssid = "Garden Cabin", .Rssi = 50, .Security = "wpa-personal"},
                                                {.Ssid = "Corner Café", .Rssi = 50, .Security = "none"}}}));
         },
         {{"Garden Cabin", "push button", {"enabled"}, {}, "Strong signal, Secured"},
          {"Corner Café", "push button", {"enabled"}, {}, "Strong signal"}}},
        {"getting to know a new device",
         [this] {
             Cloud.Run({"join-wifi", "doorbell"});
             Cloud.Device.Once("GET gainspan/system/prov/ap_list", Answer::Hang());
             OpenWizardAt(Pages::SetupProgressPage);
         },
         {{"Connecting to the device", "list item", {"checked"}, {}, ""},
          {"Looking for Wi-Fi networks", "list item", {"!checked"}, {}, "In progress"}}},
        {"a partner's slide",
         [this] {
             LaunchSignedIn();
             Click("Pevra Plus");
             Click("Add a partner");
             Click("Harbor Alarm");
         },
         {{"Arm your alarm during a call", "image", {}}, {"Continue", "push button", {"enabled"}}}},
        {"a partner's consent",
         [this] {
             LaunchSignedIn();
             Click("Pevra Plus");
             Click("Add a partner");
             Click("Harbor Alarm");
             Click("Continue");
             Click("Continue");
         },
         {{"127.0.0.1", "dialog", {}},
          {"Connect Pevra to Harbor Alarm?", "heading", {}},
          {"Allow", "link", {"enabled"}},
          {"Deny", "link", {"enabled"}}}},
    };
    for (const auto& [page, visit, controls] : pages) {
        SCOPED_TRACE(page);
        visit();
        ExpectExposed(controls);
        Screenshot(QString(page).replace(' ', '-').remove(QRegularExpression("[^-a-z]")));
        Quit();
    }
}

} // namespace
} // namespace Pevra::Testing
