/*
 * The tests cover events from the request sent for each operation to the parsed fields and the
 * time for which an event counts as active. The fixture puts one event with the largest possible
 * id into the sandbox's own store, which tests also reach directly through Events to raise events
 * or see what a call changed. Active, Get and ShareUri give an empty result when they fail, and so
 * does a failed Delete. Other failures, such as those of a recording or a hang-up, throw and reach
 * the caller.
 */
#include "DeviceServicesTest.h"
#include "Pevra.Services/PevraApiException.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Testing {

namespace {

using Sandbox::EventKind;
using testing::ElementsAre;
using testing::FieldsAre;

class DingServiceTest : public DeviceServicesTest
{
protected:
    // This is 2^64 - 1, which neither a signed 64-bit integer nor a double can hold, so an id that
    // is narrowed anywhere on its way shows up.
    static constexpr quint64 LargestId = 18446744073709551615u;

    // Members are initialised before the constructor's body runs, so Events can already be used
    // here.
    DingServiceTest() { Events.Add({.Id = LargestId, .DeviceId = DemoDevice::FrontDoor}); }

    std::vector<qint64> ActiveDevices() { return Map(Await(Dings->Active()), &Ding::PorchletId); }

    Sandbox::Events& Events = Cloud.Get<Sandbox::Events>();
};

TEST_F(DingServiceTest, EachOperationSendsItsRequest)
{
    const QString path = " dings/18446744073709551615";
    const QString session = "auth_token=hush&api_version=9";
    // Only the recording is scripted, and for one call; the sandbox itself answers the other
    // requests.
    Cloud.Api.Once("GET dings/{id}/recording", Answer::Text("clip", 200, "video/mp4"));

    EXPECT_EQ(Dings->RecordingUri(42), QUrl(Cloud.Api.Url("dings/42/recording?" + session)));
    // Reads and the deletion carry the session in the query, after a question mark, while POST
    // requests carry it in the body, after a space.
    EXPECT_EQ(SentBy(Dings->Active()), "GET dings/active?" + session);
    EXPECT_EQ(SentBy(Dings->Get(LargestId)), "GET" + path + '?' + session);
    EXPECT_EQ(SentBy(Dings->Recording(LargestId)), "GET" + path + "/recording?" + session);
    EXPECT_EQ(SentBy(Dings->ShareUri(LargestId)), "GET" + path + "/permanent_recording?" + session);
    EXPECT_EQ(SentBy(Dings->KeepAlive(LargestId)), "POST" + path + "/keep-alive " + session);
    EXPECT_EQ(SentBy(Dings->Hangup(LargestId)), "POST" + path + "/hang-up " + session);
    // The deletion comes after the other calls for this event, since the cloud no longer finds it
    // afterwards.
    EXPECT_EQ(SentBy(Dings->Delete(LargestId)), "DELETE" + path + '?' + session);
    EXPECT_EQ(SentBy(Dings->InitiateVideoOnDemand(101)), "POST porchlets/101/vod " + session);
}

TEST_F(DingServiceTest, EveryMemberOfAnEventReachesItsField)
{
    // The port and the TLS switch come as text and the motion flag as a number, and each must be
    // converted. The second event is almost empty and gives the endpoints as an object instead of
    // an array, which must read as none.
    NextAnswerIs(R"([
        {"id": 18446744073709551615, "device_kind": "HWB_v1", "porchlet_description": "Porch", "porchlet_id": 7,
         "motion": 1, "protocol": "sip", "sip_from": "sip:me@a", "sip_server_ip": "127.0.0.2", "sip_server_port": "15063",
         "sip_server_tls": "TRUE", "sip_session_id": "s1", "sip_to": "sip:a@b@host:15063;x=y", "state": "ringing",
         "audio_jitter_buffer_ms": 300, "video_jitter_buffer_ms": 200, "on_demand": true,
         "sip_endpoints": [{"port": 2, "transport": "tls", "timeout": 5, "uri": "sip:b@c"}, {}]},
        {"sip_to": "host", "sip_endpoints": {"port": 2}}])");

    const auto dings = Await(Dings->Active());

    ASSERT_EQ(dings.size(), 2u);
    const Ding& ding = dings[0];
    EXPECT_THAT(std::tie(ding.Id, ding.State, ding.Motion, ding.OnDemand),
                FieldsAre(LargestId, "ringing", true, false));
    EXPECT_THAT(std::tie(ding.PorchletId, ding.PorchletDescription, ding.DeviceKind), FieldsAre(7, "Porch", "HWB_v1"));
    EXPECT_THAT(std::tie(ding.SipServerIp, ding.SipServerPort, ding.SipServerTls), FieldsAre("127.0.0.2", 15063, true));
    EXPECT_THAT(std::tie(ding.Protocol, ding.SipSessionId, ding.SipFrom), FieldsAre("sip", "s1", "sip:me@a"));
    // The endpoint is what follows the last @, so the user part may contain one itself. Without
    // any @ it is the whole text, as for the second event.
    EXPECT_THAT(std::tie(ding.SipTo, ding.SipEndpoint), FieldsAre("sip:a@b@host:15063;x=y", "host:15063;x=y"));
    EXPECT_THAT(std::tie(ding.AudioJitterBufferMs, ding.VideoJitterBufferMs), FieldsAre(300, 200));
    EXPECT_THAT(ding.SipEndpoints, ElementsAre(FieldsAre(2, "tls", 5, "sip:b@c"), FieldsAre(0, "", 0, "")));
    EXPECT_EQ(dings[1].SipEndpoint, "host");
    EXPECT_TRUE(dings[1].SipEndpoints.empty());
}

TEST_F(DingServiceTest, AnEventIsActiveForThoseWhoWantItUntilItIsHungUpOrExpires)
{
    // With the clock stopped no event can expire until the test moves the time itself.
    Time.Freeze();
    Events.Endpoints = {{"sip:bell@127.0.0.1:5061", 5061}};
    // With motion alerts off, the motion at the front door must not be listed, while the press and
    // the video on demand are.
    Await(Devices->UnsubscribeMotions(DemoDevice::FrontDoor));
    Events.Raise(EventKind::Motion, DemoDevice::FrontDoor);
    const auto press = Events.Raise(EventKind::Press, DemoDevice::NeighboursPorch).Id;
    Await(Dings->InitiateVideoOnDemand(DemoDevice::Backyard));

    EXPECT_THAT(ActiveDevices(), ElementsAre(DemoDevice::NeighboursPorch, DemoDevice::Backyard));
    EXPECT_EQ(Await(Dings->Get(press)).value().SipEndpoints.at(0).Uri, "sip:bell@127.0.0.1:5061");
    EXPECT_EQ(FailureOf<PevraApiException>(Dings->Recording(press)), "This event has no recording.");

    Await(Dings->Hangup(press));
    EXPECT_THAT(ActiveDevices(), ElementsAre(DemoDevice::Backyard));
    // Moving on by exactly the lifetime is enough, so an event is no longer active at the very end
    // of it.
    Time.Advance(Events.Lifetime);
    EXPECT_THAT(ActiveDevices(), ElementsAre());
}

TEST_F(DingServiceTest, ARecordingIsDownloadedUntilItsEventIsDeleted)
{
    // The length is given because the data starts with a zero byte, at which it would otherwise
    // end. The zero, the FF and the text-like rest must all come through unchanged.
    const QByteArray bytes("\0\xff\"id\":1", 8);
    Cloud.Api.Once("*", Answer::Text(bytes, 200, "video/mp4"));
    EXPECT_THAT(Await(Dings->Recording(LargestId)), FieldsAre("video/mp4", bytes));

    EXPECT_TRUE(Await(Dings->Delete(LargestId)));
    EXPECT_EQ(FailureOf<PevraApiException>(Dings->Recording(LargestId)), "Not found");
    EXPECT_FALSE(Events.All.contains(LargestId));
    // Deleting the event again is not an exception: the call gives false and logs one error.
    EXPECT_FALSE(Await(Dings->Delete(LargestId)));
    EXPECT_EQ(Log.Count("error DingService: Unable to delete ding"), 1);
}

TEST_F(DingServiceTest, TheShareLinkIsTheSitesPageOnceTheCloudKeepsTheRecording)
{
    // The address in the answer only tells that the recording is kept. The link is built from the
    // event's id 42, not from that address or the recording's id 5.
    NextAnswerIs(R"({"recording": {"id": 5, "permanent_url": "https://elsewhere.example/5"}})");
    EXPECT_EQ(Await(Dings->ShareUri(42)), QUrl(Cloud.Site.Url("share/42")));

    // Without an address given as text there is no link yet, which is an ordinary state and must
    // not be logged as an error.
    for (const auto* answer : {"{}", R"({"recording": "x"})", R"({"recording": {"permanent_url": 5}})"}) {
        NextAnswerIs(answer);
        EXPECT_FALSE(Await(Dings->ShareUri(42)));
    }
    EXPECT_FALSE(Log.Contains("error"));
}

TEST_F(DingServiceTest, StatisticsAreLoggedFieldByFieldWithoutTheToken)
{
    const Statistics report{.Ding = {.Id = LargestId}, .AnswerClickTime = Time.Now(), .HangUpReason = "local"};

    EXPECT_THAT(SentBy(Dings->Statistics(report)).toStdString(),
                testing::StartsWith("PUT dings/18446744073709551615/connection auth_token=hush&api_version=9"
                                    "&[connection][client_device_metadata][app_open_time]=0&"));

    const auto lines = Log.Lines().filter("info DingService: Statistics: ");
    // The lines are indexed below, so a wrong count has to end the test here. The token has a line
    // like the other fields, but with its value masked.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], "info DingService: Statistics: auth_token: ***");
    EXPECT_EQ(lines[7], "info DingService: Statistics: [connection][client_device_metadata][hang_up_reason]: local");
    EXPECT_FALSE(Log.Contains("hush"));
    EXPECT_TRUE(Events.All.at(LargestId).IsAnswered);
}

TEST_F(DingServiceTest, FailedReadsAreLoggedAndFailedWritesReachTheCaller)
{
    // Each round sets a new answer for all requests, so each of the three reads meets each failure
    // once and logs one line for it.
    for (const auto& failure : Failures()) {
        Cloud.Api.Always("*", failure);
        EXPECT_TRUE(Await(Dings->Active()).empty());
        EXPECT_FALSE(Await(Dings->Get(LargestId)));
        EXPECT_FALSE(Await(Dings->ShareUri(LargestId)));
    }
    // The poll and a notification read the events, and fail now and then without a network.
    for (const QString line : {"info DingService: Unable to get active dings", "info DingService: Unable to get ding",
                               "error DingService: Exception while getting share URI"})
        EXPECT_EQ(Log.Count(line), Failures().size()) << line.toStdString();

    // These calls change something in the cloud, so the caller has to learn of the failure and
    // gets the cloud's own message.
    Cloud.Api.Always("*", Answer::Error(503, "Busy"));
    EXPECT_EQ(FailureOf(Dings->Hangup(1)), "Busy");
    EXPECT_EQ(FailureOf(Dings->KeepAlive(1)), "Busy");
    EXPECT_EQ(FailureOf(Dings->Statistics({})), "Busy");
    EXPECT_EQ(FailureOf(Dings->InitiateVideoOnDemand(1)), "Busy");
}

} // namespace

} // namespace Pevra::Testing
