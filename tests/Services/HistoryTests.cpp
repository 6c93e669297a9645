/*
 * Checks the history calls of the device service: the address a call is sent to, the entries read
 * from an answer, and what a failed or malformed answer leaves behind. The tests give the
 * simulated cloud an answer or a failure, await the call and compare entries, exceptions and log
 * lines. Recent history for one device throws where the other calls log and return nothing, so
 * both outcomes are checked side by side.
 */
#include "DeviceServicesTest.h"

namespace Pevra::Testing {

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using HistoryTest = DeviceServicesTest;

TEST_F(HistoryTest, ThePathNamesTheDeviceAndTheQueryThePage)
{
    const QString session = "?auth_token=hush&api_version=9";
    EXPECT_EQ(SentBy(Devices->History()), "GET porchlets/history" + session);
    EXPECT_EQ(SentBy(Devices->History(101)), "GET porchlets/101/history" + session);
    EXPECT_EQ(SentBy(Devices->PagedHistory(30, std::nullopt)), "GET porchlets/history" + session + "&limit=30");
    // Zero is a value and is sent, while an absent id leaves older_than out altogether.
    EXPECT_EQ(SentBy(Devices->PagedHistory(0, 0)), "GET porchlets/history" + session + "&limit=0&older_than=0");
    EXPECT_EQ(SentBy(Devices->PagedHistory(101, 5, 18446744073709551615u)),
              "GET porchlets/101/history" + session + "&limit=5&older_than=18446744073709551615");
}

TEST_F(HistoryTest, EntriesKeepTheirOrderAndNeedNoMember)
{
    NextAnswerIs(R"([
        {},
        {"id": 18446744073709551615, "answered": "true", "created_at": "2026-05-01T10:00:00Z", "kind": "ding",
         "favorite": false, "porchlet": {"id": 7, "description": "Porch"},
         "recording": {"status": "ready", "url": "https://a.example/r", "url_expires_at": "2026-05-02T12:00:00+02:00"}},
        {"id": 3, "created_at": 1700000000, "favorite": 1, "porchlet": "Porch", "recording": {"status": "processing"}}])");
    const QDateTime created({2026, 5, 1}, {10, 0}, Qt::UTC);

    // An empty object gives an entry of defaults. 12:00 at +02:00 is 10:00 UTC, hence exactly one
    // day after created. In the third entry a numeric date and a text in place of the porchlet
    // object count as absent, while the number 1 counts as true.
    EXPECT_THAT(Await(Devices->History()),
                ElementsAre(FieldsAre(0, false, QDateTime(), "", 0, "", "", "", std::nullopt, false),
                            FieldsAre(18446744073709551615u, true, created, "Porch", 7, "ding", "ready",
                                      "https://a.example/r", created.addDays(1), false),
                            FieldsAre(3, false, QDateTime(), "", 0, "", "processing", "", std::nullopt, true)));
}

TEST_F(HistoryTest, PagesWalkBackThroughTheWholeHistory)
{
    std::vector<HistoryEntry> all;
    // The last id of one page is the exclusive upper bound of the next, and an empty page ends the
    // walk. The limit of 1000 stops the loop if a page ever repeats.
    for (auto page = Await(Devices->PagedHistory(90, std::nullopt)); !page.empty() && all.size() < 1000;
         page = Await(Devices->PagedHistory(90, all.back().Id)))
        all.insert(all.end(), page.begin(), page.end());

    ASSERT_EQ(all.size(), 300u);
    EXPECT_LT(all.front().Created, Time.Now());
    EXPECT_TRUE(std::ranges::is_sorted(all, std::greater(), &HistoryEntry::Created));
    const auto ofCamera = Filter(all, [](const auto& entry) { return entry.PorchletId == DemoDevice::Backyard; });
    EXPECT_THAT(Map(Await(Devices->PagedHistory(DemoDevice::Backyard, 2, ofCamera.at(0).Id)), &HistoryEntry::Id),
                ElementsAre(ofCamera.at(1).Id, ofCamera.at(2).Id));
}

TEST_F(HistoryTest, AFailedRequestGivesNoEntriesExceptForOneDevicesRecentHistory)
{
    for (const auto& failure : Failures()) {
        Cloud.Api.Always("*", failure);
        EXPECT_TRUE(Await(Devices->History()).empty());
        EXPECT_TRUE(Await(Devices->PagedHistory(30, std::nullopt)).empty());
        EXPECT_TRUE(Await(Devices->PagedHistory(101, 30, std::nullopt)).empty());
        EXPECT_THROW(Await(Devices->History(101)), Exception);
    }
    // Each message is expected once per failure.
    for (const QString message :
         {"Exception getting history", "Exception pulling history", "Exception pulling device history"})
        EXPECT_EQ(Log.Count("error PevraDeviceService: " + message), Failures().size());
}

TEST_F(HistoryTest, AMalformedEntryIsNeverSkippedButLeavesThePageEmpty)
{
    for (const auto* answer : {"[{}, 7]", R"([{"id": "seven"}])"}) {
        // An answer serves one request, so it is queued again for the second call.
        NextAnswerIs(answer);
        EXPECT_TRUE(Await(Devices->PagedHistory(30, std::nullopt)).empty());
        NextAnswerIs(answer);
        EXPECT_THROW(Await(Devices->History(101)), Exception);
    }
    EXPECT_EQ(Log.Count("error PevraDeviceService: Exception pulling history"), 2);
}

} // namespace

} // namespace Pevra::Testing
