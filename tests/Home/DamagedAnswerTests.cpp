/*
 * Launches the app against answers that cannot be read and checks that it ends up empty, logged
 * and without a dialog. Each kind of damage is served at once for the device list, the history,
 * the active events, a single event and the billing notice. A launch, one notified event and one
 * timed refresh then make the app read them. The log lines show that each reader really met its
 * damage before the page is judged.
 */
#include "HomeTest.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Platform/DialogQueue.h"

namespace Pevra::Testing {
namespace {

using DamagedAnswerTest = HomeTest;

// The other lists are valid and empty, so only the part passed in is damaged.
QByteArray DeviceList(const QByteArray& porchlets)
{
    return R"({"porchlets": )" + porchlets + R"(, "authorized_porchlets": [], "chimes": [], "mounto_cams": []})";
}

/// What a cloud that is not ours, or a proxy before it, may answer for the lists that the main page and the activity
/// page read, for the billing notice, and for the events that the poll and a notification bring.
struct Damage
{
    const char* Name;
    Answer Devices;
    // Also the answer to the poll for active events, as Event is also the answer for the billing
    // notice.
    Answer History;
    Answer Event;
};

TEST_F(DamagedAnswerTest, ListsThatCannotBeReadAreEmptyAndLoggedAndOpenNoDialog)
{
    const QByteArray html = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";
    // 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit id can hold.
    // 1e400 is beyond a double, while 1e30 is a valid double that fits no 64-bit integer. Cutting
    // the device list after 30 characters ends it inside the key "kind".
    const Damage damages[]{
        {"numbers out of range", Answer::Text(DeviceList(R"([{"id": 8, "settings": {"motion_zones": [1e30]}}])")),
         Answer::Text(R"([{"id": -5, "kind": "ding"}])"), Answer::Text(R"({"id": -5, "kind": "ding"})")},
        {"ids beyond 64 bits", Answer::Text(DeviceList(R"([{"id": 18446744073709551616}])")),
         Answer::Text(R"([{"id": 18446744073709551616}])"), Answer::Text(R"({"id": 1e400})")},
        {"ids of the wrong type", Answer::Text(DeviceList(R"([{"id": "eight"}])")),
         Answer::Text(R"([{"id": "eight"}])"), Answer::Text(R"({"id": "eight"})")},
        {"members of the wrong type",
         Answer::Text(R"({"porchlets": "all", "authorized_porchlets": 7, "chimes": null, "mounto_cams": {}})"),
         Answer::Text(R"({"history": []})"), Answer::Text(R"(["ding"])")},
        {"elements that are not objects", Answer::Text(DeviceList("[8, null]")), Answer::Text(R"([8, "ding", null])"),
         Answer::Text("8")},
        {"cut JSON", Answer::Text(DeviceList(R"([{"id": 8, "kind": "doorbell"}])").left(30)),
         Answer::Text(R"([{"id": 1, "created_at": "2026-)"), Answer::Text(R"({"id": 1, "sip_endpoints": [)")},
        {"a connection cut off", Answer::CutOff(Answer::Text(DeviceList("[]"))), Answer::CutOff(Answer::Text("[]")),
         Answer::CutOff(Answer::Text("{}"))},
        {"an HTML page", Answer::Text(html, 200, "text/html"), Answer::Text(html, 502, "text/html"),
         Answer::Text(html, 200, "text/html")},
        {"empty bodies", Answer::Text(""), Answer::NoContent(), Answer::Text("", 200, "")},
    };
    SignIn();
    const auto event = Events.Raise(EventKind::Press).Id;
    for (const auto& [name, devices, history, ding] : damages) {
        SCOPED_TRACE(name);
        // Drops the answers of the previous damage before the new ones are set.
        Cloud.Api.Restore();
        Cloud.Api.Always("GET pevra_devices", devices);
        Cloud.Api.Always(HistoryRoute, history);
        Cloud.Api.Always("GET dings/active", history);
        Cloud.Api.Always("GET dings/{id}", ding);
        Cloud.Billing.Restore();
        Cloud.Billing.Always("GET subscriptions/notify", ding);
        // One line for each way in which the app reads the cloud here. The log goes on from one
        // damage to the next, so the test looks for an increase and not for the mere presence of a
        // line.
        const QStringList lines{"error PevraDeviceService: Exception in porchlet list",
                                "error PevraDeviceService: Exception getting history",
                                "error PevraDeviceService: Exception pulling history",
                                "info DingService: Unable to get active dings", "info DingService: Unable to get ding"};
        std::map<QString, int> before;
        for (const auto& line : lines)
            before[line] = Log.Count(line);

        const int polls = Cloud.Api.Count("GET dings/active");
        Launch();
        ASSERT_TRUE(Reaches(Pages::HistoryPage));
        // Once the agent polls, it also takes notified events.
        ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("GET dings/active") > polls; }));
        // Not awaited: the log line about the single event tells when this has been handled.
        Spawn(Get<IIncomingDingAgent>()->Handle(event));
        // The refresh of the lists.
        Time.Advance(1min);
        // All five must come. If one were missing, its answer would not have been read and the
        // empty page would prove nothing.
        for (const auto& line : lines)
            EXPECT_TRUE(Eventually([&] { return Log.Count(line) > before[line]; })) << line.toStdString();
        Settle();
        // Name is a plain character pointer, and comparing it directly would compare addresses and
        // not text.
        if (std::string(name) == "numbers out of range")
            Screenshot("activity-damaged");

        // Checked after Settle, so that a dialog which opens late is seen as well.
        EXPECT_FALSE(DialogQueue::Current().IsOpen) << DialogQueue::Current().Content->toStdString();
        EXPECT_TRUE(Activity()->History->IsEmpty());
        EXPECT_EQ(Activity()->Devices.Count(), 1) << "Only the tile that adds a device";
        // An unreadable event must not open the page of a call.
        EXPECT_FALSE(Frames()->Root()->CurrentPageType() == Pages::DingSessionPage);
        Quit();
    }
}

} // namespace
} // namespace Pevra::Testing
