/*
 * Follows push messages from the relay through PushListener to the ding agent and the
 * notifications on the desktop. NotingAgent replaces the real agent and keeps the ids it is given.
 * Listen comes before Push, since it sets the address that Push publishes to and waits for the
 * subscription. Other tests cover the channel itself: how it is registered with the cloud, how it
 * ends with the sign-in and how it reconnects after a loss.
 */
#include "Notifications.h"

#include "Pevra.App/PushListener.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Notifications/PushNotificationChannel.h"
#include "Support/CloudTest.h"
#include "sandbox/Network/NetworkManager.h"
#include "sandbox/Power/LoginManager.h"
#include "sandbox/Push/PushRegistrations.h"

namespace Pevra::Testing {
namespace {

using namespace Sandbox;
using testing::ElementsAre;

constexpr auto Subscribe = "GET {topic}/json";

/// Notes the events that it is handed.
class NotingAgent : public IIncomingDingAgent, public Owner
{
public:
    Task<> Handle(quint64 dingId) override
    {
        Handled.push_back(dingId);
        co_return;
    }

    Task<> Start() override { co_return; }
    Task<> Stop() override { co_return; }
    Task<> AcceptCall() override { co_return; }
    Task<> DismissCall() override { co_return; }
    void ChangeDingCheckInterval(int) override {}
    Task<std::shared_ptr<ISipSession>> ActiveSipSession() override { co_return nullptr; }
    Task<std::optional<Ding>> ActiveDing() override { co_return std::nullopt; }

    std::vector<quint64> Handled;
};

class PushTest : public CloudTest
{
protected:
    // One agent for the container means that the listener calls the same object whose Handled the
    // tests read.
    PushTest()
        : CloudTest([](Bindings& bindings) { bindings.Bind<IIncomingDingAgent, NotingAgent>(Scope::PerContainer); })
    {
        Notifications::CloseAll();
        SignIn();
    }

    void Listen()
    {
        Await(Listener->SetUp());
        // The address is known once the set-up has stored it, so it cannot be read any earlier.
        Uri = PushNotificationChannel::StoredUri().value();
        ASSERT_TRUE(IsSubscribed());
    }

    bool IsSubscribed()
    {
        return Eventually([&] { return Relay.Subscribers(Uri) == 1; });
    }

    /// Sends the message, and waits until it has been dealt with.
    void Push(const QString& message, const QStringList& tags = {})
    {
        // The badge is published second and logged when its turn comes. As messages are handled in
        // order, a higher count than before means that the message ahead of it is done.
        const int before = Log.Count("Push notification: Badge");
        Relay.Publish(Uri, message, tags);
        Relay.Publish(Uri, "<badge/>");
        ASSERT_TRUE(Eventually([&] { return Log.Count("Push notification: Badge") > before; }));
    }

    // The cast holds because the constructor bound the interface to NotingAgent.
    std::shared_ptr<NotingAgent> Agent = std::static_pointer_cast<NotingAgent>(Get<IIncomingDingAgent>());
    std::shared_ptr<IPushNotificationService> Service = Get<IPushNotificationService>();
    std::shared_ptr<PushListener> Listener = Get<PushListener>();
    PushRelay& Relay = Cloud.Get<PushRelay>();
    QString Uri;
};

TEST_F(PushTest, RegistersOneSecretAddressForEachSignIn)
{
    Listen();
    const auto form = Cloud.Api.LastRequest("PUT device").Form();
    // The size is checked first because the next lines step back two fields from the end. Those
    // two are the token and the address, and everything before them must be metadata.
    ASSERT_GT(form.size(), 2u);
    EXPECT_THAT(Fields(form.end() - 2, form.end()),
                ElementsAre(testing::Pair("auth_token", Token), testing::Pair("device[push_notification_token]", Uri)));
    for (const auto& [name, value] : Fields(form.begin(), form.end() - 2))
        EXPECT_TRUE(name.startsWith("device[metadata][")) << name.toStdString();
    EXPECT_EQ(Cloud.Api.LastRequest("PUT device").Target, "/clients_api/device");
    // Whoever knows the last part of the address can use the channel, so it must not reach the
    // log.
    EXPECT_FALSE(Log.Contains(Uri.section('/', -1)));

    Cloud.Api.Once("PUT device", Answer::Error(500));
    // When the cloud refuses the registration, the failure is logged and the channel keeps its
    // address.
    EXPECT_EQ(Await(Service->TryEnablePushNotifications())->Uri(), Uri);
    EXPECT_TRUE(Log.Contains("Unable to set server side push notification token"));

    Listener->Close();
    Get<IConfigurationService>()->SetBoolean("MasqueradeAsIos", true);
    EXPECT_NE(Await(Service->TryEnablePushNotifications())->Uri(), Uri);
    // The two requests are the first registration and the refused one. Under MasqueradeAsIos the
    // channel has another address and none was sent.
    EXPECT_EQ(Cloud.Api.Count("PUT device"), 2);
}

TEST_F(PushTest, HasNoChannelWithoutARelayOrASignIn)
{
    auto deployment = Deployment::Current();
    // This deployment names the cloud but no push relay, so there is no channel to be had.
    Deployment::Install({.ClientsApi = deployment.ClientsApi});
    EXPECT_EQ(Await(Service->TryEnablePushNotifications()), nullptr);

    Deployment::Install(deployment);
    Cloud.Api.Once("PUT device", Answer::Hang());
    auto settingUp = Listener->SetUp();
    // Both requests must be under way before the logout, so that it falls in the middle of the
    // set-up.
    ASSERT_TRUE(
        Eventually([&] { return Cloud.PushRelay.Count(Subscribe) == 1 && Cloud.Api.Count("PUT device") == 1; }));
    Uri = PushNotificationChannel::StoredUri().value();
    Await(Get<ISessionService>()->Logout());
    Listener->Close();
    Cloud.Api.Release();
    Await(std::move(settingUp));
    // The registration answered late, after logout and close, and must not leave a subscription
    // behind.
    EXPECT_TRUE(Eventually([&] { return Relay.Subscribers(Uri) == 0; }));
    EXPECT_EQ(Await(Service->TryEnablePushNotifications()), nullptr);
}

TEST_F(PushTest, HandsOverTheEventOfAToastAndDropsWhatCannotBeRead)
{
    Listen();
    // Holds two numbers; the first, 77, is taken as the event when the launch attribute gives
    // none.
    const QString param = "<visual><binding><param>ding 77 of 3</param></binding></visual>";
    Push(R"(<toast launch="18446744073709551615">)" + param + "</toast>");
    Push(R"(<toast launch="-5">)" + param + "</toast>");
    Push(R"(<toast launch="0"/>)");
    Push("<toast/>");
    Push(R"(<toast launch="5"/>)", {"from-the-sender"});
    Push(R"(<tile launch="6"/>)");
    // The largest 64-bit number passes whole, and -5 is no valid id, so the 77 is used. Zero, a
    // missing id, a tagged message and a tile hand nothing over.
    EXPECT_THAT(Agent->Handled, ElementsAre(18446744073709551615u, 77u));
    // The five toasts are all shown, even those without an event for the agent; the tile is not.
    EXPECT_TRUE(Notifications::CountBecomes(5));

    Notifications::CloseAll();
    Push("Someone is at the door");
    Push(R"(<toast launch="8">)");
    Push(R"(<toast launch="18446744073709551616"/>)");
    Push("<toast><visual><binding><param>99999999999999999999</param></binding></visual></toast>");
    // Dropped are plain text, XML that is cut short, a launch number one above the 64-bit limit
    // and a parameter too large for it. None of them is shown or handed over.
    EXPECT_EQ(Log.Count("Dropping a push message"), 4);
    EXPECT_EQ(Agent->Handled.size(), 2u);
    EXPECT_EQ(Notifications::Count(), 0);
}

TEST_F(PushTest, AToastIsPlainTextAndGoesWithItsEventOrTheChannel)
{
    Listen();
    auto& events = Cloud.Get<Events>();
    Cloud.Get<Devices>().Get(DemoDevice::FrontDoor).Description = "<i>Door</i>\n& more";
    events.Raise(EventKind::Press);
    // The name's own markup arrives escaped and its line break as a space, so a device name can
    // neither style the toast nor add a line.
    EXPECT_EQ(Notifications::Read(), "<b>Someone is at the door</b>\n&lt;i&gt;Door&lt;/i&gt; &amp; more");

    const auto first = events.Raise(EventKind::Press).Id;
    events.Raise(EventKind::Motion);
    ASSERT_TRUE(Notifications::CountBecomes(2));
    Await(Service->DismissToastNotification(first));
    // Dismissing the same event again must neither fail nor take away the toast of the other.
    Await(Service->DismissToastNotification(first));
    EXPECT_TRUE(Notifications::CountBecomes(1));

    Listener->Close();
    EXPECT_TRUE(Notifications::CountBecomes(0));
    EXPECT_FALSE(Log.Contains("error "));
}

TEST_F(PushTest, ConnectsAgainEverMoreSlowlyAndAtOnceAfterSleepOrANetworkChange)
{
    // With the clock frozen, a pause ends when the test moves the time and not before.
    Time.Freeze();
    Cloud.Get<LoginManager>().Start();
    Cloud.Get<NetworkManager>().Start();
    Listen();

    Cloud.PushRelay.Always(Subscribe, Answer::Error(503));
    Relay.DropSubscribers();
    // The pause doubles from 1 to 32 seconds and then stops at 60 instead of 64.
    for (const int pause : {1, 2, 4, 8, 16, 32, 60}) {
        // The message shows that the pause has begun. Moving the clock before it would not shorten
        // that pause.
        ASSERT_TRUE(Eventually([&] { return Log.Contains(Format("trying again in {0} s", pause)); }));
        Time.Advance(std::chrono::seconds(pause));
    }
    ASSERT_TRUE(Eventually([&] { return Log.Count("trying again in 60 s") == 2; }));
    Cloud.PushRelay.Restore();
    // The clock is not moved here, so the new subscription must come from the wake-up and not from
    // the end of the 60 seconds.
    Cloud.Get<LoginManager>().Resume();
    ASSERT_TRUE(IsSubscribed());

    Cloud.SetOnline(false);
    ASSERT_TRUE(Eventually([&] { return Relay.Subscribers(Uri) == 0; }));
    // Again no time passes: the return of the network alone has to bring the subscription back.
    Cloud.SetOnline(true);
    ASSERT_TRUE(IsSubscribed());
    Push(R"(<toast launch="9"/>)");
    EXPECT_THAT(Agent->Handled, ElementsAre(9u));
}

} // namespace
} // namespace Pevra::Testing
