/*
 * Tests the calling component with the real library against a real SIP phone on the same machine,
 * with real TLS, video and sound. A call goes from Dial, which clears the recorded status codes,
 * through Watches, which attaches the screen and accepts, to Leaves, which cleans up and resets as
 * the call screen does. The order of the codes is the main evidence: a call that comes up and ends
 * gives 2, 6, 13, 18, and one that fails to connect gives 2, 12, 18. Sound is measured at the
 * speaker and at the phone, so a microphone opened by mistake is noticed.
 */
#include "CallSupport/RealCalls.h"
#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Linphone/LinphoneService.h"
#include "Pevra.Platform/Files.h"
#include "Support/CloudTest.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>
#include <tuple>

namespace Pevra::Testing {

using Sandbox::Authority;
using Sandbox::SipPhone;
using testing::ElementsAre;

/// Carries every connection through to a far end, as a doorbell's server does, until it drops them all: it closes
/// them, as a server does that restarts, or it falls silent on them, as a router does that has forgotten them.
class Relay : public QTcpServer
{
public:
    // Opens a connection to the port for every one that comes in and copies bytes both ways. TLS
    // passes through untouched, so the caller sees the certificate of the phone behind it.
    explicit Relay(quint16 port)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, port] {
            auto* near = nextPendingConnection();
            auto* far = new QTcpSocket(this);
            far->connectToHost(QHostAddress::LocalHost, port);
            far->waitForConnected();
            for (const auto& [from, to] : {std::pair{near, far}, {far, near}}) {
                // The receiving socket is the context, so the copying ends when either socket is
                // destroyed.
                connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
                connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
            }
            // Bytes that came while the far side was being connected had no reader yet, and may
            // cause no further signal. Without this line the start of the handshake could be lost.
            far->write(near->readAll());
            _carried.emplace_back(near, far);
        });
    }

    // Uses the name and not the number, because the certificate is checked against the address
    // dialled.
    QString Uri() const { return Format("sip:bell@localhost:{0};transport=tls", serverPort()); }
    int Connections() const { return int(_carried.size()); }

    void Drop(bool closes)
    {
        // Empties the list first, so a second call does not count the same connections again.
        for (const auto& [near, far] : std::exchange(_carried, {})) {
            // Both directions are cut before anything is closed. Without closing, the sockets stay
            // open but nothing is passed on, so the caller gets neither an answer nor an end.
            disconnect(near, nullptr, far, nullptr);
            disconnect(far, nullptr, near, nullptr);
            if (closes) {
                near->disconnectFromHost();
                far->disconnectFromHost();
            }
            ++_dropped;
        }
    }

    int Dropped() const { return _dropped; }

private:
    std::vector<std::pair<QTcpSocket*, QTcpSocket*>> _carried;
    int _dropped = 0;
};

/// The component over the real library, calling a real far end.
class ComponentTest : public CloudTest
{
protected:
    void SetUp() override
    {
        // Connected before the start so that no code is missed. The call must still count as
        // running while its last code is reported.
        QObject::connect(Component.get(), &ILinphoneService::CallStatusChanged, [this](const auto& args) {
            EXPECT_TRUE(Component->IsInCall());
            Codes.push_back(qToUnderlying(args.Code));
        });
        Component->Start(Authorities = TrustSandboxForCalls(), {}, {});
    }

    // Forgets the codes of the call before, so each list belongs to one dial. True means that the
    // call was placed, not that it was answered: a refused certificate still gives true, and its
    // failure follows in the codes.
    bool Dial(const QString& to, int timeout = 30)
    {
        Codes.clear();
        return Await(Component->ConnectMultiple({}, {.To = to, .From = "sip:ada@home.example", .Timeout = timeout}));
    }

    bool Watches(const SipPhone& phone) { return Watches(phone.Endpoint().Uri); }

    bool Watches(const QString& address, int timeout = 30)
    {
        if (!Dial(address, timeout))
            return false;
        // The screen is attached before the call is accepted, so the first pictures have somewhere
        // to go.
        Component->SetVideoPlayback(&Screen);
        Component->AutoAccept();
        return ShowsMovingPicture(Screen);
    }

    /// What the machine's microphone hears.
    static Background Voice()
    {
        return Background("pacat --device=microphone --volume=30000 --latency-msec=50 /dev/urandom");
    }

    /// Nothing is heard at either end for two seconds, and the machine's sound devices are not even open.
    static bool IsSilent(SipPhone& phone)
    {
        // Levels from before the measurement must not count. An empty list afterwards fails the
        // check, since a phone that measured nothing proves no silence.
        phone.HeardLevels.clear();
        const double speaker = SpeakerLevel(2s);
        return speaker < SilenceDb && !phone.HeardLevels.empty() && std::ranges::max(phone.HeardLevels) < SilenceDb &&
               OwnSoundStreams("source-outputs") + OwnSoundStreams("sink-inputs") == 0;
    }

    bool Ends()
    {
        // Waits for the call to be released, which comes some time after it was asked to end.
        return Eventually([this] { return !Component->IsInCall(); });
    }

    /// As the call screen leaves at the end of every call.
    bool Leaves()
    {
        Component->Cleanup();
        Component->Reset();
        return Ends();
    }

    QString Authorities;
    VideoSink Screen;
    std::vector<int> Codes;
    std::shared_ptr<LinphoneService> Component = Get<LinphoneService>();
};

TEST_F(ComponentTest, ACallIsShownMeasuredHeldAndHungUp)
{
    // The end of the test looks for the encryption offer in the library's log, which has to be
    // switched on first.
    Get<IConfigurationService>()->SetBoolean(ConfigurationKeys::EnableLinphoneLogs, true);
    Component->Reset();
    // As for an event that has been notified, the library is ready before the call is placed.
    Component->Prepare();
    SipPhone phone;
    const auto address = phone.Endpoint().Uri;

    ASSERT_TRUE(Watches(phone));
    EXPECT_EQ(Screen.Picture().size(), QSize(1280, 720));
    EXPECT_EQ(phone.Caller(), "sip:ada@home.example");
    // A second call is refused while one is running, and the first is not disturbed.
    EXPECT_FALSE(Await(Component->Connect({}, {.To = address})));
    ASSERT_TRUE(Eventually([&] { return Component->GetCallStats() && Component->GetCallStats()->VideoIn > 50; }));
    EXPECT_GT(Component->GetCurrentQuality(), 0);

    EXPECT_EQ(Await(Component->Pause(address)), 0);
    // Here the wait is meant to run out: the call must last six seconds on hold.
    EXPECT_FALSE(Eventually([&] { return !Component->IsInCall(); }, 6s)) << "A call on hold needs no media";
    EXPECT_EQ(Await(Component->Resume(address)), 0);
    EXPECT_TRUE(ShowsMovingPicture(Screen));

    // An address other than that of the running call gives a negative result and ends nothing.
    EXPECT_LT(Await(Component->HangupCall("sip:other@localhost", {})), 0);
    EXPECT_EQ(Await(Component->HangupCall(address, {})), 0);
    // The 8 and the 10 belong to the hold and the resume; the calls below without them give 2, 6,
    // 13, 18.
    EXPECT_THAT(Codes, ElementsAre(2, 6, 8, 10, 13, 18));
    EXPECT_GT(Component->GetAverageQuality(), 0);
    EXPECT_TRUE(Eventually([&] { return !phone.IsInCall(); }));

    EXPECT_TRUE(Log.Contains("inline:***")) << "SRTP is offered, and its keys stay out of the log";
    // Finds any key whose first character is not an asterisk, so a single one left unmasked fails
    // the test.
    EXPECT_FALSE(Log.Lines().join('\n').contains(QRegularExpression("inline:[^*]")));
}

TEST_F(ComponentTest, TheLibraryIsReadyBeforeTheFirstCallAndAfterEachCallItsCoreIsMadeAnewWhileIdle)
{
    // Its sound server's connection is among the first things that a started core has.
    ASSERT_TRUE(Eventually([this] { return Log.Count("Sound server connected") == 1; }));
    SipPhone phone;
    ASSERT_TRUE(Watches(phone));
    EXPECT_EQ(Log.Count("Sound server connected"), 1) << "The call found the library started";
    ASSERT_TRUE(Leaves());
    // Nothing is dialled here either: the second core must be ready before anyone needs it.
    EXPECT_TRUE(Eventually([this] { return Log.Count("Sound server connected") == 2; }));
    EXPECT_TRUE(Watches(phone)) << "A renewed core calls as the first did";
    EXPECT_TRUE(Leaves());
}

TEST_F(ComponentTest, EveryCodecCarriesACallAndAResetEndsIt)
{
    // Two pairs are enough to use each of the four codecs once.
    for (const auto& [video, audio] : {std::pair{"H264", "G722/16000/1"}, {"VP8", "PCMU/8000/1"}}) {
        SCOPED_TRACE(audio);
        SipPhone phone({.VideoCodec = video, .AudioCodec = audio});
        ASSERT_TRUE(Watches(phone));
        EXPECT_TRUE(Eventually([&] { return Component->GetCallStats() && Component->GetCallStats()->AudioIn > 0; }));

        // No hang-up comes first, so the reset alone has to end the call, with the same codes and
        // at the far end too.
        Component->Reset();

        EXPECT_THAT(Codes, ElementsAre(2, 6, 13, 18));
        EXPECT_TRUE(Eventually([&] { return !phone.IsInCall(); }));
    }
}

TEST_F(ComponentTest, ACallThatCannotBeMadeIsReportedAndReleased)
{
    // One certificate has the right name from an authority that is not trusted, the other a
    // trusted authority but the wrong name. Each must be enough for a refusal.
    const SipPhone impostor({.Certificate = Authority::Untrusted().Localhost()});
    const SipPhone stranger({.Certificate = Authority::Trusted().Issue("DNS:elsewhere.example")});
    // Takes connections but does not answer the handshake, so nothing but the time-out can end
    // that call.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));

    // The first three have 600 seconds, far longer than the test waits, so they must end through
    // the failure itself. The last has one second, so it must end through the time-out.
    for (const auto& [address, timeout] : {std::pair{impostor.Endpoint().Uri, 600},
                                           {stranger.Endpoint().Uri, 600},
                                           {"sip:bell@localhost:9;transport=tls", 600},
                                           {Format("sip:bell@127.0.0.1:{0};transport=tls", silent.serverPort()), 1}}) {
        SCOPED_TRACE(address.toStdString());
        ASSERT_TRUE(Dial(address, timeout));
        ASSERT_TRUE(Ends());
        EXPECT_THAT(Codes, ElementsAre(2, 12, 18));
    }
    // Neither phone has learnt of a caller, so the calls were stopped at the certificate, before
    // any invitation.
    EXPECT_EQ(impostor.Caller() + stranger.Caller(), "");

    Component->Reset();
    // These addresses cannot be dialled at all, so Dial itself says no and no call is left behind.
    for (const char* address : {"", ";transport=tls", "nonsense;transport=tls", "sip:@;transport=tls", "tel:12345"}) {
        EXPECT_FALSE(Dial(address)) << address;
        EXPECT_FALSE(Component->IsInCall());
    }
}

TEST_F(ComponentTest, ADoorbellThatSpeaksNoCodecOfOursOrOffersItsMediaAnewIsNeverHeardUnasked)
{
    // Keeps noise on the microphone for the whole test; in a quiet room an open microphone could
    // pass for a closed one.
    const Background voice = Voice();
    {
        // Offers a single audio codec that the component does not speak, so the call has to fail
        // and not come up without sound. The block ends this phone before the next one starts.
        SipPhone stranger({.AudioCodec = "G726-32/8000/1", .Srtp = false});
        ASSERT_TRUE(Dial(stranger.Endpoint().Uri));
        EXPECT_TRUE(Ends());
        EXPECT_THAT(Codes, ElementsAre(2, 12, 18));
        EXPECT_LT(SpeakerLevel(), SilenceDb);
    }

    SipPhone phone({.VideoCodec = "H264", .AudioCodec = "PCMA/8000/1,PCMU/8000/1", .Srtp = false});
    ASSERT_TRUE(Watches(phone));
    Component->MuteMic();
    Component->MuteAudio();
    // A new offer sets up the media again, and that must not undo the muting.
    phone.Reinvite();
    EXPECT_TRUE(ShowsMovingPicture(Screen));
    EXPECT_TRUE(IsSilent(phone));

    // Enables the speaker alone. After another offer the doorbell must be heard, while the
    // microphone stays closed.
    Component->EnableAudio();
    phone.Reinvite();
    EXPECT_TRUE(ShowsMovingPicture(Screen));
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; }));
    // Waits for four fresh levels, since older ones say nothing about the time after the new
    // offer.
    phone.HeardLevels.clear();
    EXPECT_TRUE(Eventually([&] { return phone.HeardLevels.size() >= 4; }));
    EXPECT_THAT(phone.HeardLevels, testing::Each(testing::Lt(SilenceDb)));
    EXPECT_EQ(OwnSoundStreams("source-outputs"), 0);
    Component->Reset();
}

TEST_F(ComponentTest, TheTenthCallIsAsSilentAsTheFirst)
{
    const Background voice = Voice();
    SipPhone phone({.VideoCodec = "H264", .AudioCodec = "PCMU/8000/1", .Srtp = false});
    for (int call = 1; call <= 10; ++call) {
        SCOPED_TRACE(call);
        ASSERT_TRUE(Watches(phone));
        // Each check listens for two seconds, so just an early call and the last are measured.
        // What a call leaves open would show in the later one.
        if (call == 2 || call == 10)
            EXPECT_TRUE(IsSilent(phone));
        // As at the end of every call on the screen.
        Component->Cleanup();
        Component->Reset();
        ASSERT_TRUE(Ends());
    }
}

TEST_F(ComponentTest, ALaterCallIsRefusedOnceTheDoorbellIsNoLongerTrusted)
{
    SipPhone phone;
    // A phone can hold the running call while the other one is dialled, which tells a refused call
    // from the one that goes on.
    SipPhone other;
    // As the session rewrites the file before a call once the system has dropped the doorbell's authority, or removes
    // it once the system's authorities cannot be read; or as a broken disk leaves it.
    const std::pair<const char*, std::optional<QByteArray>> files[] = {
        {"another authority", Authority::Untrusted().CertificatePem()},
        {"removed", std::nullopt},
        {"empty", QByteArray()},
        {"garbage", QByteArray("-----BEGIN CERTIFICATE-----\nnonsense\n")}};
    for (const bool duringCall : {false, true}) {
        for (const auto& [what, authorities] : files) {
            SCOPED_TRACE(Format("{0}, {1}", what, duringCall ? "while a call runs" : "after a call").toStdString());
            // The pass before left the file unusable, so each pass puts the trusted authority back
            // for its first call.
            Files::Replace(Authorities, Authority::Trusted().CertificatePem());
            ASSERT_TRUE(Watches(phone));
            if (!duringCall)
                ASSERT_TRUE(Leaves());

            if (authorities)
                Files::Replace(Authorities, *authorities);
            else
                QFile::remove(Authorities);
            // After a call the same phone is dialled again, which would expose a connection or
            // authority kept from before. During a call it has to be the other phone.
            auto& later = duringCall ? other : phone;
            ASSERT_TRUE(Dial(later.Endpoint().Uri));
            EXPECT_TRUE(Eventually([this] { return std::ranges::count(Codes, 18) == 1; }));
            // Dial cleared the codes, but a call that is still running may add its own, so the
            // list need not match exactly.
            EXPECT_THAT(Codes, testing::IsSupersetOf({12, 18})) << "Authorities from the call before are used again";
            EXPECT_FALSE(other.IsInCall());
            // The changed file must stop the new call without ending the one already running.
            EXPECT_EQ(phone.IsInCall(), duringCall);
            ASSERT_TRUE(Leaves());
        }
    }
}

TEST_F(ComponentTest, ALaterCallGetsThroughAfterTheServerHasDroppedTheConnectionOfTheCallBefore)
{
    const SipPhone phone;
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed" : "fallen silent");
        // A new relay for each pass, so that no connection from the pass before is reused.
        Relay server(phone.Endpoint().Port);
        ASSERT_TRUE(Watches(server.Uri()));
        ASSERT_TRUE(Leaves());
        // Long after the call, as a server or a router drops a connection that has been idle.
        std::ignore = Eventually([] { return false; }, 3s);
        server.Drop(closes);

        // The call must not be sent into the dead connection. In the silent case no error tells
        // the component so, and it has ten seconds to get through.
        EXPECT_TRUE(Watches(server.Uri(), 10)) << server.Dropped() << " dropped";
        // One attempt that came up: had the first try failed visibly, a 12 would be among the
        // codes.
        EXPECT_THAT(Codes, ElementsAre(2, 6));
        EXPECT_TRUE(Leaves());
    }
}

TEST_F(ComponentTest, ADoorbellIsRefusedAtAnAddressThatItsCertificateDoesNotNameAlsoAfterACallByItsName)
{
    const SipPhone phone({.Certificate = Authority::Trusted().Issue("DNS:localhost")});
    const auto byAddress = Format("sip:bell@127.0.0.1:{0};transport=tls", phone.Endpoint().Port);
    // The second pass first makes a call by the name that the certificate does hold. The
    // connection checked then must not be taken over for the address, which needs a check of its
    // own.
    for (const bool hasCalledByName : {false, true}) {
        SCOPED_TRACE(hasCalledByName ? "after a call by its name" : "first");
        if (hasCalledByName) {
            ASSERT_TRUE(Watches(phone));
            ASSERT_TRUE(Leaves());
        }
        ASSERT_TRUE(Dial(byAddress, 10));
        ASSERT_TRUE(Ends());
        EXPECT_THAT(Codes, ElementsAre(2, 12, 18));
    }
}

TEST_F(ComponentTest, WithoutASoundDeviceThereIsVideoUntilTheFarEndVanishes)
{
    // The old value is read when the guard is made, so this has to come before the variable is
    // changed. It is put back even if an assertion ends the test early.
    const auto restore = qScopeGuard([server = qgetenv("PULSE_SERVER")] { qputenv("PULSE_SERVER", server); });
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    // Held in an optional so that it can be destroyed in the middle of the call.
    std::optional<SipPhone> phone(std::in_place);
    ASSERT_TRUE(Watches(*phone));
    // Asking for sound without a device must not stop the picture or end the call.
    Component->EnableMic();
    Component->EnableAudio();
    EXPECT_TRUE(ShowsMovingPicture(Screen));

    // The component is not told to hang up, so it has to find out by itself that the call is over,
    // and ends it with the usual codes.
    phone.reset();

    ASSERT_TRUE(Ends());
    EXPECT_THAT(Codes, ElementsAre(2, 6, 13, 18));
}

} // namespace Pevra::Testing
