#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Models/SetupAttempt.h"
#include "Pevra.Toolkit/Collections.h"
#include "ScreenSupport/AccessibleTree.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Billing/Subscriptions.h"
#include "sandbox/Devices/Devices.h"
#include "sandbox/Http/Answer.h"
#include "sandbox/Maps/GeoClue.h"
#include "sandbox/Network/NetworkManager.h"

#include <QTest>

namespace Pevra::Testing {
namespace {

// As a screen reader has it: on before the application starts.
const bool AssistiveToolsAreOn = qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

namespace DemoDevice = Sandbox::DemoDevice;
using AccessibleTree::Events;
using AccessibleTree::Node;

/// Keys that carry letters, to whatever has the focus.
void TypeAhead(const QString& letters)
{
    for (const QChar letter : letters)
        QTest::sendKeyEvent(QTest::Click, Screen::Window(), Qt::Key_unknown, QString(letter), {});
    Settle();
}

/// What a control must say of itself. A state that begins with "!" must be absent.
struct Control
{
    QString Name;
    QString Role;
    QStringList States;
    std::optional<QString> Text;
    std::optional<QString> Description;
    /// Of its range, the least and the most.
    std::optional<Node::Range> Value;

    /// A password field's name is blank, so its description begins with its label.
    bool IsNamed(const Node& node) const
    {
        return node.Name == Name || (node.Name.isEmpty() && !Name.isEmpty() && node.Description.startsWith(Name));
    }

    bool IsMetBy(const Node& node) const
    {
        const auto holds = [&](const QString& state) {
            return state.startsWith('!') ? !node.States.contains(state.mid(1)) : node.States.contains(state);
        };
        return IsNamed(node) && node.Role == Role && std::ranges::all_of(States, holds) &&
               (!Text || (node.HasText && node.Text == *Text)) && (!Description || node.Description == *Description) &&
               (!Value ||
                (node.Value && node.Value->Minimum == Value->Minimum && node.Value->Maximum == Value->Maximum));
    }
};

/// What a listening tool must hear of a control.
struct Heard
{
    QString Kind;
    QString Name;
    QString Role;

    bool IsMetBy(const Events::Event& event) const
    {
        return event.Kind == Kind && event.Detail == 1 && event.Name == Name && event.Role == Role;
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

    /// The list of states of a card's address, reached by the keyboard.
    void FocusTheState()
    {
        LaunchSignedIn();
        Open(Pages::CreditCardPage);
        Type("City", "Salem");
        Press(Qt::Key_Tab);
        // Away from the list, which would highlight what the pointer rests on.
        QTest::mouseMove(Screen::Window(), {1, 1});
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

    /// Once the controls are met: none of these.
    void ExpectHidden(const std::vector<Control>& controls)
    {
        for (const auto& node : AccessibleTree::Read())
            for (const auto& control : controls)
                EXPECT_FALSE(control.IsMetBy(node)) << testing::PrintToString(node) << " is exposed";
    }

    /// Each as many times as it is listed.
    void ExpectHeard(const std::vector<Heard>& expected)
    {
        std::vector<Events::Event> heard;
        const auto unheard = [&] {
            auto left = heard;
            return Filter(expected, [&](const Heard& one) {
                const auto found = std::ranges::find_if(left, [&](const auto& event) { return one.IsMetBy(event); });
                return found == left.end() || (left.erase(found), false);
            });
        };
        if (Eventually([&] { return heard = Listener->Heard(), unheard().empty(); }, 10s))
            return;
        std::ostringstream failure;
        for (const auto& one : unheard())
            failure << one.Kind.toStdString() << " of \"" << one.Name.toStdString() << "\" is not heard.\n";
        failure << "Heard:";
        for (const auto& event : heard)
            failure << "\n    " << testing::PrintToString(event);
        ADD_FAILURE() << failure.str();
    }

    // Only for a page whose events are heard: while a tool listens, the application hands each key to the bus first,
    // so that keys come late.
    std::optional<Events> Listener;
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
        std::vector<Heard> Events = {};
        std::vector<Control> Hidden = {};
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
          {"Password", "password text", {"enabled", "focusable"}, QString(typed.size(), u'•'), "Password"},
          {"Log in", "push button", {"enabled"}}},
         {},
         {{"", "heading", {}}}},
        {"a log-in that fails",
         [&] {
             Launch();
             Click("Log in");
             Type("Password", typed);
             Press(Qt::Key_Return);
             ASSERT_TRUE(Sees("Invalid e-mail or password."));
             Cloud.Api.Once("POST session", Answer::Error(401, "Wrong e-mail or password"));
             Press(Qt::Key_Return);
         },
         {{"Password", "password text", {}, {}, "Password, Wrong e-mail or password"},
          {"Wrong e-mail or password", "alert", {}}},
         // Once as it comes, once as it changes; by its text of now.
         {{"StateChanged:showing", "Wrong e-mail or password", "alert"},
          {"StateChanged:showing", "Wrong e-mail or password", "alert"}}},
        {"a new password",
         [this] {
             LaunchSignedIn();
             Open(Pages::PasswordPage);
         },
         {{"New password", "password text", {"enabled"}, {}, "New password, At least 8 characters"}}},
        {"the activity",
         [this] {
             LaunchSignedIn();
             Click("Calls");
             Click("My devices");
         },
         {{"Activity", "heading", {}},
          {"Recent activity", "heading", {}},
          {"All", "radio button", {"!checked"}},
          {"Calls", "radio button", {"checked"}},
          {"Missed call", "list item", {"enabled"}},
          {"Activity", "radio button", {"checked"}},
          {"Pevra Plus", "radio button", {"!checked"}},
          {"My devices", "push button", {"expandable", "expanded"}},
          {"Previous devices", "push button", {"!enabled"}}},
         {{"StateChanged:checked", "Calls", "radio button"}}},
        {"a device's address, before a result is picked",
         [this] {
             OpenFor(DemoDevice::FrontDoor, Pages::DeviceLocationPage);
             Type("Address", "3 Harbour");
         },
         {{"Address", "text", {"enabled"}},
          {"3 Harbour Road", "radio button", {"enabled", "!checked"}},
          {"Use this address", "push button", {"!enabled", "!sensitive", "!focusable"}}}},
        {"a recording",
         [this] {
             LaunchSignedIn();
             Click("Missed call");
         },
         {{"Position", "slider", {"enabled"}, {}, "0:00 / 0:08", Node::Range{0, 8}}}},
        {"a device's settings",
         [this] { OpenFor(DemoDevice::FrontDoor, Pages::DeviceSettingsPage); },
         {{"Volume", "slider", {"enabled"}, {}, {}, Node::Range{0, 10}}}},
        {"the states of a card's address, by the arrows in the open list",
         [this] {
             FocusTheState();
             Press(Qt::Key_Space);
             Press(Qt::Key_Down);
             Press(Qt::Key_Down);
         },
         {{"AK", "list item", {"focused"}}},
         {{"StateChanged:focused", "AL", "list item"}, {"StateChanged:focused", "AK", "list item"}}},
        {"the states of a card's address, typed in the open list",
         [this] {
             FocusTheState();
             Press(Qt::Key_Space);
             TypeAhead("Or");
         },
         {{"OR", "list item", {"focused"}}},
         {{"StateChanged:focused", "OR", "list item"}}},
        {"the states of a card's address, as the list is closed",
         [this] {
             FocusTheState();
             TypeAhead("Or");
         },
         {{"State", "combo box", {"focused"}, {}, "OR"}}},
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
        {"the device's network address, chosen by the arrows",
         [this] {
             OpenWizardAt(Pages::AdvancedNetworkPage);
             Click("Automatically (DHCP)");
             Press(Qt::Key_Down);
         },
         {{"Automatically (DHCP)", "radio button", {"!checked"}},
          {"Fixed address", "radio button", {"checked", "focused"}}}},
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
         {{"Set up a device: Getting to know your device", "panel", {}},
          {"Set-up progress", "progress bar", {}, {}, {}, Node::Range{0, 1}},
          {"Connecting to the device", "list item", {"checked"}, {}, ""},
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
        // Last: the cloud stays out of reach.
        {"the activity, offline",
         [this] {
             SignIn();
             Cloud.SetOnline(false);
             Launch();
         },
         {{"You are offline", "alert", {}}},
         {{"StateChanged:showing", "You are offline", "alert"}}},
    };
    for (const auto& [page, visit, controls, events, hidden] : pages) {
        SCOPED_TRACE(page);
        if (!events.empty())
            Listener.emplace();
        visit();
        ExpectExposed(controls);
        ExpectHidden(hidden);
        if (Listener)
            ExpectHeard(events);
        Listener.reset();
        Screenshot(QString(page).replace(' ', '-').remove(QRegularExpression("[^-a-z]")));
        Quit();
    }
}

} // namespace
} // namespace Pevra::Testing
