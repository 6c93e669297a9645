/*
 * Drives the application's screens, mostly by keyboard, and compares what the accessibility tree
 * and its events say with what each control must say. A test prepares the sandbox cloud, launches
 * the application and opens a page, then rereads the tree until some node meets each expected
 * Control. Where announcements matter, an Events listener is made before the action that causes
 * them, and its record is searched afterwards. Focus is judged from two sides: the tree's focused
 * node and the Qt Quick item with active focus. The fixture holds the steps that lead to a page,
 * the scripted call engine and the waiting checks.
 */
#include "CallSupport/ScriptedLinphone.h"
#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Models/SetupAttempt.h"
#include "Pevra.Toolkit/Collections.h"
#include "ScreenSupport/AccessibleTree.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Billing/Subscriptions.h"
#include "sandbox/Devices/Devices.h"
#include "sandbox/Events/Events.h"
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
    // Each letter is a click of its own with an unknown key code, so a control can tell what was
    // typed only from the event's text.
    for (const QChar letter : letters)
        QTest::sendKeyEvent(QTest::Click, Screen::Window(), Qt::Key_unknown, QString(letter), {});
    Settle();
}

/// What a control must say of itself. A state that begins with "!" must be absent.
struct Control
{
    QString Name;
    // Compared whole, without the leeway that a name has.
    QString Role;
    // All of them must hold: "enabled" with "!checked" asks for a node that is enabled and not
    // checked. An empty list asks nothing.
    QStringList States;
    // Unset asks nothing. Once set, it also asks that the node has text at all, so an empty string
    // is not met by a node without any.
    std::optional<QString> Text;
    // Unset asks nothing, while an empty string asks for a node whose description is empty.
    std::optional<QString> Description;
    /// Of its range, the least and the most.
    std::optional<Node::Range> Value;

    /// A password field's name is blank, so its description begins with its label.
    bool IsNamed(const Node& node) const
    {
        // "Password" is thus met by a nameless node described as "Password, Wrong e-mail or
        // password". A blank Name is met only by a node with a blank name, which is how the hidden
        // rows look for nameless headings and alerts.
        return node.Name == Name || (node.Name.isEmpty() && !Name.isEmpty() && node.Description.startsWith(Name));
    }

    bool IsMetBy(const Node& node) const
    {
        const auto holds = [&](const QString& state) {
            return state.startsWith('!') ? !node.States.contains(state.mid(1)) : node.States.contains(state);
        };
        // The description must match whole here, though IsNamed looks only at its beginning. Of
        // the value just the two ends of the range count, so a slider may stand anywhere between
        // them.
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
        // For a change of state, 1 tells that the state was gained and 0 that it was lost, so a
        // control that loses the focus is no match.
        return event.Kind == Kind && event.Detail == 1 && event.Name == Name && event.Role == Role;
    }
};

/// The node that has the keyboard: the last that is focused, since the scopes around it say that they are focused too.
Node Focused()
{
    const auto nodes = AccessibleTree::Read();
    const auto focused = std::ranges::find_if(nodes.rbegin(), nodes.rend(),
                                              [](const Node& node) { return node.States.contains("focused"); });
    // The name "(nothing)" lets callers compare and print the answer as they would any other node.
    return focused == nodes.rend() ? Node{.Name = "(nothing)"} : *focused;
}

QQuickItem* FocusedItem()
{
    return Window()->activeFocusItem();
}

/// Tabs on until the keyboard reaches the control that the condition picks.
testing::AssertionResult TabTo(const std::function<bool(QQuickItem*)>& isThere)
{
    // It looks before it presses, so a control that already has the keyboard takes no Tab. Forty
    // items are looked at, the present one included, which puts the furthest within reach 39
    // presses away.
    for (int presses = 0; presses < 40; ++presses) {
        if (isThere(FocusedItem()))
            return testing::AssertionSuccess();
        Press(Qt::Key_Tab);
    }
    return testing::AssertionFailure() << "Tab does not reach it";
}

testing::AssertionResult TabTo(const QString& name)
{
    // Matches the item's own text property, not the name that the tree exposes.
    return TabTo([&](QQuickItem* item) { return item->property("text") == name; });
}

/// How many pixels of its focus ring the control shows: the keyboard's mark, drawn around it.
int RingPixelsOf(const QQuickItem* control)
{
    const auto rings = control->findChildren<QQuickItem*>();
    // The QML engine adds a suffix of its own to the class name of a type written in QML, so only
    // the beginning is compared.
    const auto ring = std::ranges::find_if(
        rings, [](const QQuickItem* item) { return QString(item->metaObject()->className()).startsWith("FocusRing"); });
    if (ring == rings.end())
        return 0;
    // Read from the ring itself, so the count follows whatever colour the ring is given.
    const auto colour = (*ring)->property("border").value<QObject*>()->property("color").value<QColor>().rgb();
    const auto picture = Window()->grabWindow();
    // The ring lies outside the control's own rectangle, hence 6 more on each side: a control of
    // 100 by 20 at (10, 10) gives an area of 112 by 32 at (4, 4).
    const auto area = control->mapRectToScene(control->boundingRect()).adjusted(-6, -6, 6, 6).toAlignedRect();
    int pixels = 0;
    // Near the window's edge the widened area would reach outside the picture, so both loops are
    // cut to it. The bottom and right of a QRect are its last pixels inside, hence the "<=".
    for (int y = std::max(0, area.top()); y <= std::min(picture.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(picture.width() - 1, area.right()); ++x)
            pixels += picture.pixel(x, y) == colour;
    }
    return pixels;
}

// GoogleTest makes a new fixture for each test, but the rows of the page table share one, along
// with what earlier rows did to the cloud.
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
        // The page takes the device object from the service's own list, not an id, so the list is
        // awaited before the page opens.
        const auto devices = Await(Get<IPevraDeviceService>()->List());
        Open(page, FindFirst(devices, [id](const auto& device) { return device->Id == id; }).value());
    }

    /// The list of states of a card's address, reached by the keyboard.
    void FocusTheState()
    {
        LaunchSignedIn();
        Open(Pages::CreditCardPage);
        // Typing leaves the keyboard in City, from where one Tab brings it to the list of states,
        // still closed.
        Type("City", "Salem");
        Press(Qt::Key_Tab);
        // Away from the list, which would highlight what the pointer rests on.
        QTest::mouseMove(Screen::Window(), {1, 1});
    }

    void OpenWizardAt(PageType page)
    {
        LaunchSignedIn();
        // The attempt goes to the page as its parameter, so a late step of the wizard opens
        // without the steps before it.
        Open(page, std::make_shared<SetupAttempt>(SetupAttempt{.SetupType = SetupType::Doorbell, .Name = "Porch"}));
    }

    /// The side gate's editor, with one zone of eight corners, each a tenth further across, up and down in turn.
    void OpenDrawnZones()
    {
        // Written before OpenFor launches the application, which is to find the zone already
        // stored.
        auto& porch = Cloud.Get<Sandbox::Devices>().Get(DemoDevice::SideGate).Settings["motion_zones"]["zone1"];
        porch = {{"name", "Porch"}, {"state", "1"}};
        // Corner 1 lies at (0.1, 0.2) and corner 8 at (0.8, 0.6). The tests expect the zone itself
        // halfway between its outermost corners: (0.1 + 0.8) / 2 is 45% across and (0.2 + 0.6) / 2
        // is 40% down.
        for (int corner = 1; corner <= 8; ++corner)
            porch[Format("vertex{0}", corner).toStdString()] = {{"x", 0.1 * corner}, {"y", corner % 2 ? 0.2 : 0.6}};
        Time.Freeze();
        Cloud.Api.Always("POST porchlets/{id}/vod", Answer::Text("{}"));
        OpenFor(DemoDevice::SideGate, Pages::MotionZones2Page);
    }

    /// Signed in, with the front door ringing over a scripted call engine.
    void Ring()
    {
        Cloud.Get<Sandbox::Events>().Endpoints = {{"sip:bell@door.example:15063"}};
        // Added before the launch, so that the application starts with the scripted engine.
        Overrides.push_back(CallEngine->Binding());
        LaunchSignedIn();
        // Spawned and not awaited: the test goes on as soon as the page shows, while the handling
        // may still run.
        Spawn(Get<IIncomingDingAgent>()->Handle(Cloud.Get<Sandbox::Events>().Raise(Sandbox::EventKind::Press).Id));
        ASSERT_TRUE(Reaches(Pages::DingSessionPage));
    }

    // The fixture keeps a share of the engine, so that a test can read from it whether the call
    // was accepted, is still on and has its microphone on.
    std::shared_ptr<ScriptedLinphone> CallEngine = std::make_shared<ScriptedLinphone>();

    /// Waits until the tree holds every control as it must; a failure names what the tree holds instead.
    void ExpectExposed(const std::vector<Control>& controls)
    {
        // Shared by the wait and the failure's message, so that the message judges and prints the
        // same tree that failed last.
        std::vector<Node> nodes;
        const auto unmet = [&] {
            return Filter(controls, [&](const Control& control) {
                // One node may meet several controls, so listing a control twice does not ask for
                // two nodes.
                return std::ranges::none_of(nodes, [&](const Node& node) { return control.IsMetBy(node); });
            });
        };
        // Each try reads the tree anew and then judges it, so all controls must be met by one and
        // the same reading.
        if (Eventually([&] { return nodes = AccessibleTree::Read(), unmet().empty(); }, 10s))
            return;
        std::ostringstream failure;
        for (const auto& control : unmet())
            failure << '"' << control.Name.toStdString() << "\" (" << control.Role.toStdString() << "; "
                    << control.States.join(' ').toStdString() << ") is not exposed.\n";
        failure << "The tree holds:";
        for (const auto& node : nodes)
            failure << "\n    " << testing::PrintToString(node);
        // Not fatal: the test goes on, and a row of the page table still gets its other checks and
        // its screenshot.
        ADD_FAILURE() << failure.str();
    }

    /// Once the controls are met: none of these.
    void ExpectHidden(const std::vector<Control>& controls)
    {
        // Reads the tree once, without waiting. It therefore comes after ExpectExposed, since a
        // page that has yet to appear would hide everything.
        for (const auto& node : AccessibleTree::Read())
            for (const auto& control : controls)
                EXPECT_FALSE(control.IsMetBy(node)) << testing::PrintToString(node) << " is exposed";
    }

    /// Each as many times as it is listed.
    void ExpectHeard(const std::vector<Heard>& expected)
    {
        std::vector<Events::Event> heard;
        const auto unheard = [&] {
            // A match takes its event out of this copy, so an expectation listed twice needs two
            // events: with one heard, the first is met and the second stays unheard. The full
            // record is kept for the next try and for the message. The order of the events does
            // not matter.
            auto left = heard;
            return Filter(expected, [&](const Heard& one) {
                const auto found = std::ranges::find_if(left, [&](const auto& event) { return one.IsMetBy(event); });
                // True keeps the expectation as unheard. A match erases its event and yields false
                // by the comma.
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
    // The variable is set while the program's globals are initialised, before main. False here
    // means that the environment could not be changed.
    ASSERT_TRUE(AssistiveToolsAreOn);
    // Its 11 characters must show in the tree as 11 bullets.
    const QString typed = "open-sesame";
    const struct
    {
        // Names the row in a failure's trace and, stripped of some characters, its screenshot.
        const char* Page;
        std::function<void()> Visit;
        std::vector<Control> Controls;
        // Left empty, the row runs without a listener.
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
             // The e-mail is still empty. Waiting for this message makes sure that the alert
             // already shows when the second Return changes its text.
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
             // These two clicks account for the checked "Calls" and the expanded "My devices"
             // below.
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
             // No result is picked, so the button must be out of reach of the keyboard as well as
             // disabled.
             Type("Address", "3 Harbour");
         },
         {{"Address", "text", {"enabled"}},
          {"3 Harbour Road", "radio button", {"enabled", "!checked"}},
          {"Use this address", "push button", {"!enabled", "!sensitive", "!focusable"}}}},
        {"a recording",
         [this] {
             LaunchSignedIn();
             // The recording lasts 8 seconds, which gives both the description "0:00 / 0:08" and
             // the range from 0 to 8.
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
             // The first Down reaches AL and the second AK. The events must tell of both, while
             // the tree shows where the focus ended.
             Press(Qt::Key_Down);
             Press(Qt::Key_Down);
         },
         {{"AK", "list item", {"focused"}}},
         {{"StateChanged:focused", "AL", "list item"}, {"StateChanged:focused", "AK", "list item"}}},
        {"the states of a card's address, typed in the open list",
         [this] {
             FocusTheState();
             Press(Qt::Key_Space);
             // The letters find OR although their case differs.
             TypeAhead("Or");
         },
         {{"OR", "list item", {"focused"}}},
         {{"StateChanged:focused", "OR", "list item"}}},
        {"the states of a card's address, as the list is closed",
         [this] {
             FocusTheState();
             // With the list closed the keyboard stays on the combo box, and the choice shows in
             // its description.
             TypeAhead("Or");
         },
         {{"State", "combo box", {"focused"}, {}, "OR"}}},
        {"a shared device's settings",
         [this] { OpenFor(DemoDevice::NeighboursPorch, Pages::DeviceSettingsPage); },
         {{"Location", "push button", {"!enabled"}}}},
        {"the plans",
         [this] {
             // Stored before the launch, so that the plans open with Monthly as the checked one.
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
             // Among radio buttons an arrow moves the choice together with the focus, so the
             // second one must end up both checked and focused.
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
         [this] { OpenDrawnZones(); },
         {{"Porch", "radio button", {"enabled", "checked"}},
          {"Zone 2", "radio button", {"enabled", "!checked"}},
          {"Porch", "push button", {"enabled", "focusable"}, {}, "45% across, 40% down"},
          {"Corner 1", "push button", {"enabled", "focusable"}, {}, "10% across, 20% down"},
          {"Corner 8", "push button", {"enabled", "focusable"}, {}, "80% across, 60% down"},
          {"Name", "text", {"enabled"}, "Porch"},
          {"Active", "check box", {"enabled", "checked"}},
          {"Clear zone", "push button", {"enabled"}},
          {"Save", "push button", {"enabled"}}}},
        {"the drawn zones, once saved",
         [this] {
             OpenDrawnZones();
             // Waits until the editor is ready to save, since the next step does not go through
             // the button and would not wait for it.
             ExpectExposed({{"Save", "push button", {"enabled"}}});
             QMetaObject::invokeMethod(Find("WebView"), "invoke", Q_ARG(QVariant, "save"), Q_ARG(QVariant, {}));
             ASSERT_TRUE(Sees("push the front button"));
             Press(Qt::Key_Return);
         },
         {{"", "alert", {}}, {"Your zones are saved.", "label", {}}}},
        {"the networks that a new device sees",
         [this] {
             LaunchSignedIn();
             // Both networks have the same signal, so only the security tells their descriptions
             // apart: "none" leaves out "Secured".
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
             // The list of networks never arrives, which holds the page at its second step: the
             // first item stays checked and the second in progress while the tree is read.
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
             // The first Continue leaves the slide of the row above, and the second brings up the
             // consent.
             Click("Continue");
             Click("Continue");
         },
         {{"127.0.0.1", "dialog", {}},
          {"Connect Pevra to Harbor Alarm?", "heading", {}},
          {"Allow", "link", {"enabled"}},
          {"Deny", "link", {"enabled"}}}},
        // The cloud stays out of reach until the next row.
        {"the activity, offline",
         [this] {
             SignIn();
             // Between signing in and launching, so that the application is offline from its very
             // start.
             Cloud.SetOnline(false);
             Launch();
         },
         {{"You are offline", "alert", {}}},
         {{"StateChanged:showing", "You are offline", "alert"}}},
        // Last: the doorbell goes on ringing.
        {"a press",
         [this] {
             // Undoes the row above, which left the cloud out of reach.
             Cloud.SetOnline(true);
             Ring();
         },
         {{"Front Door: Someone is at the door", "panel", {}},
          {"Microphone", "check box", {"!enabled", "!checked"}},
          {"Speaker", "check box", {"enabled", "!checked"}},
          {"Zoom", "check box", {"enabled", "!checked"}},
          {"Answer", "push button", {"focused"}}}},
    };
    for (const auto& [page, visit, controls, events, hidden] : pages) {
        SCOPED_TRACE(page);
        // Made before the visit, or the events that the visit causes would be missed.
        if (!events.empty())
            Listener.emplace();
        visit();
        ExpectExposed(controls);
        ExpectHidden(hidden);
        if (Listener)
            ExpectHeard(events);
        // A listener that lived on would slow the keys of the next row and have that row checked
        // for events too.
        Listener.reset();
        // Spaces become hyphens, then everything but small letters and hyphens goes: "a device's
        // settings" is saved as "a-devices-settings". Rows that differ only in what is dropped
        // would share a name.
        Screenshot(QString(page).replace(' ', '-').remove(QRegularExpression("[^-a-z]")));
        Quit();
    }
}

TEST_F(AccessibilityTest, TheArrowKeysMoveAFocusThatShowsThroughTheActivityList)
{
    LaunchSignedIn();
    // Only rows of the activity list are taken to have this property, so it tells them from the
    // other controls that Tab passes.
    const auto isEntry = [](QQuickItem* item) { return item->property("entry").isValid(); };
    ASSERT_TRUE(TabTo(isEntry));
    for (const bool selecting : {false, true}) {
        SCOPED_TRACE(selecting ? "selecting" : "playing");
        if (selecting) {
            // Select is not a row, so the keyboard has to find its way back into the list before
            // the arrows are tried again.
            ASSERT_TRUE(TabTo("Select"));
            Press(Qt::Key_Return);
            ASSERT_TRUE(TabTo(isEntry));
        }
        for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            Press(key);
            const auto* row = FocusedItem();
            ASSERT_TRUE(isEntry(FocusedItem()));
            // The tree and the window must agree on which row has the keyboard.
            EXPECT_EQ(Focused().Name, row->property("text").toString());
            // The ring must really be seen: a handful of pixels that happen to share its colour is
            // not enough.
            EXPECT_GT(RingPixelsOf(row), 100);
        }
    }
    // The arrows go on from a row that the mouse has chosen.
    QQuickItem* fourth = nullptr;
    for (auto* row : FocusedItem()->parentItem()->childItems()) {
        // The order of the child items need not be that on the screen, so the row is found by its
        // place: three row heights down is the fourth. The Down after the click must then land
        // four heights down, on the fifth.
        if (isEntry(row) && row->y() == 3 * row->height())
            fourth = row;
    }
    ASSERT_TRUE(fourth);
    Click(fourth);
    Press(Qt::Key_Down);
    ASSERT_TRUE(isEntry(FocusedItem()));
    EXPECT_EQ(FocusedItem()->y(), 4 * fourth->height());
    Screenshot("activity-keyboard");
}

TEST_F(AccessibilityTest, AMenuOverANarrowPageKeepsTheKeyboardUntilEscapeAndNarrowingTakesTheKeyboardOutOfIt)
{
    LaunchSignedIn();
    Resize({360, 640});
    ASSERT_TRUE(TabTo("Open menu"));
    Press(Qt::Key_Return);
    const auto* menu = Find("Menu");
    QStringList reached;
    for (int presses = 0; presses < 14; ++presses) {
        Press(Qt::Key_Tab);
        const auto* focused = FocusedItem();
        reached << Focused().Name;
        // The visualFocus property holds only for a focus that came by the keyboard, so this asks
        // for a focus the user can see, and within the menu.
        ASSERT_TRUE(menu->isAncestorOf(focused) && focused->property("visualFocus").toBool())
            << "Tab went on from " << reached.join(", ").toStdString() << " to a control under the menu";
        EXPECT_EQ(reached.back(), focused->property("text").toString());
    }
    // Shows that Tab went through the menu and did not stay on one control.
    EXPECT_TRUE(reached.contains("Log out") && reached.contains("Close menu")) << reached.join(", ").toStdString();

    // Escape must give the keyboard back to the button that opened the menu, still visibly
    // focused.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused().Name, "Open menu");
    EXPECT_TRUE(FocusedItem()->property("visualFocus").toBool());
    EXPECT_TRUE(Eventually([] {
        return std::ranges::none_of(AccessibleTree::Read(), [](const Node& node) { return node.Name == "Log out"; });
    })) << "The menu is still open";

    Resize({1280, 800});
    // In the wide window the menu stands open, so its own button can be given the focus before
    // narrowing takes the menu away.
    ASSERT_TRUE(TabTo("Close menu"));
    Resize({360, 640});
    EXPECT_FALSE(menu->isAncestorOf(FocusedItem()));
    // Leaving the menu must not leave the keyboard nowhere, which Focused() would report by this
    // name.
    EXPECT_NE(Focused().Name, "(nothing)");
    EXPECT_TRUE(SeesNo("Close menu")) << "Its tooltip stays";

    // Widened while open, the menu stands beside the page, with the focus where it was.
    ASSERT_TRUE(TabTo("Open menu"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Tab);
    const auto* link = FocusedItem();
    ASSERT_TRUE(menu->isAncestorOf(link));
    Resize({1280, 800});
    // The very same item, not just one with the same name.
    EXPECT_EQ(FocusedItem(), link);
    EXPECT_TRUE(link->isVisible() && link->property("visualFocus").toBool());
}

TEST_F(AccessibilityTest, ACornerOfADrawnZoneSaysWhereTheArrowKeysMoveIt)
{
    OpenDrawnZones();
    ExpectExposed({{"Corner 8", "push button", {"enabled"}, {}, "80% across, 60% down"}});
    // Gives up after 40 presses. If the corner was not reached, the check for "focused" below
    // fails.
    for (int presses = 0; presses < 40 && Focused().Name != "Corner 8"; ++presses)
        Press(Qt::Key_Tab);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Up);
    // Each Left with Shift moves the corner by 5%, from 80 to 70, and the plain Up by 1%, from 60
    // to 59. The zone now spans 10% to 70% across, so its middle moves from 45 to 40, while other
    // corners at 60% keep its height the same.
    ExpectExposed({{"Corner 8", "push button", {"focused"}, {}, "70% across, 59% down"},
                   {"Porch", "push button", {}, {}, "40% across, 40% down"}});
}

TEST_F(AccessibilityTest, APressIsHeardAnsweredMutedAndHungUpByTheKeyboardAlone)
{
    // Listens from before the ring, so that the first focus on Answer is on record when it is
    // looked up at the end.
    const AccessibleTree::Events events;
    Ring();
    ExpectExposed(
        {{"Front Door: Someone is at the door", "panel", {"focused"}}, {"Answer", "push button", {"focused"}}});
    EXPECT_GT(RingPixelsOf(Find("Answer")), 100);
    Screenshot("call-keyboard");

    Press(Qt::Key_Return);
    // The engine itself must have taken the call, whatever the page shows.
    ASSERT_TRUE(Eventually([this] { return CallEngine->IsAccepted && CallEngine->IsMicOn; }));
    ExpectExposed({{"Hang up", "push button", {"focused"}}, {"Microphone", "check box", {"enabled", "checked"}}});
    EXPECT_GT(RingPixelsOf(Find("Hang up")), 100);

    // Three steps back from Hang up reach the microphone, and three Tabs further down lead back
    // again.
    for (int presses = 0; presses < 3; ++presses)
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ExpectExposed({{"Microphone", "check box", {"focused", "checked"}}});
    Press(Qt::Key_Space);
    ExpectExposed({{"Microphone", "check box", {"focused", "!checked"}}});
    // Needs no wait of its own, since the tree already shows the box as unchecked.
    EXPECT_FALSE(CallEngine->IsMicOn);

    // Takes the detail as a parameter because, unlike the page table, this test also listens for a
    // state that is lost.
    const auto heard = [&](const QString& kind, int detail, const QString& name) -> testing::AssertionResult {
        std::vector<AccessibleTree::Events::Event> all;
        const auto isHeard = [&](const AccessibleTree::Events::Event& event) {
            return event.Kind == kind && event.Detail == detail && event.Name == name;
        };
        if (Eventually([&] { return all = events.Heard(), std::ranges::any_of(all, isHeard); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Only heard " << testing::PrintToString(all);
    };
    EXPECT_TRUE(heard("StateChanged:focused", 1, "Answer"));
    EXPECT_TRUE(heard("StateChanged:focused", 1, "Hang up"));
    EXPECT_TRUE(heard("StateChanged:checked", 1, "Microphone"));
    // The 0 is the muting: the box lost its check.
    EXPECT_TRUE(heard("StateChanged:checked", 0, "Microphone"));

    for (int presses = 0; presses < 3; ++presses)
        Press(Qt::Key_Tab);
    ExpectExposed({{"Hang up", "push button", {"focused"}}});
    Press(Qt::Key_Return);
    EXPECT_TRUE(Reaches(Pages::MainPage));
    // Hanging up must end the call in the engine and not merely leave the page.
    EXPECT_FALSE(CallEngine->IsInCall());
}

} // namespace
} // namespace Pevra::Testing
