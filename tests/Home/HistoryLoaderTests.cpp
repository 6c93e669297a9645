/*
 * Tests the history loader without a window, on events whose ids and number each test chooses. The
 * loader fetches pages of 30 from the cloud, newest first, and shows those that pass the filter; a
 * merge adds the newest events on top. Counts and ids show what it keeps, and the recorded
 * requests show how it asks. Held and damaged answers cover pages that come too late or fail.
 */
#include "Pevra.App/Loaders/HistoryLoader.h"
#include "Pevra.Toolkit/Collections.h"
#include "Support/CloudTest.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Testing {
namespace {

using Sandbox::EventKind;
using testing::ElementsAre;

constexpr auto Route = "GET porchlets/history";

class HistoryLoaderTest : public CloudTest
{
protected:
    // The loader is already made when this body runs, but nothing has been loaded, so it sees only
    // the events that a test adds.
    HistoryLoaderTest()
    {
        SignIn();
        Events.All.clear();
    }

    // Both ends are included. A higher id stands for a newer event.
    void AddEvents(quint64 first, quint64 last, EventKind kind = EventKind::Press)
    {
        for (auto id = first; id <= last; ++id)
            Events.Add({.Id = id, .DeviceId = Sandbox::DemoDevice::FrontDoor, .Kind = kind, .Created = Time.Now()});
    }

    std::vector<quint64> Shown() const
    {
        return Map(*Loader, [](const auto& entry) { return entry->Model.Id; });
    }

    void MergeNewest() { Loader->MergeNewest(Await(Get<IPevraDeviceService>()->History())); }

    Sandbox::Events& Events = Cloud.Get<Sandbox::Events>();
    std::shared_ptr<HistoryLoader> Loader = Get<HistoryLoader>();
};

TEST_F(HistoryLoaderTest, PagesFromTheOldestLoadedEventUntilAPageIsEmpty)
{
    AddEvents(1, 37, EventKind::Motion);
    AddEvents(38, 42);
    Loader->SetCriteria(FilterCriteria::Calls);

    auto first = Loader->LoadMoreItemsAsync();
    // A second call while the first is running returns 0 and sends nothing, as the three requests
    // listed below confirm.
    EXPECT_EQ(Await(Loader->LoadMoreItemsAsync()), 0);
    // Counts what was loaded and not what is shown: the page holds 42 to 13, of which only 42 to
    // 38 are calls.
    EXPECT_EQ(Await(std::move(first)), 30);
    EXPECT_THAT(Shown(), ElementsAre(42, 41, 40, 39, 38));
    EXPECT_EQ(Await(Loader->LoadMoreItemsAsync()), 12);
    // The short page of 12 does not end the history; only an empty one does.
    EXPECT_TRUE(Loader->HasMoreItems());
    EXPECT_EQ(Await(Loader->LoadMoreItemsAsync()), 0);
    EXPECT_FALSE(Loader->HasMoreItems());

    // Each page starts below the oldest event loaded, hidden ones included: 42 to 13 leads to
    // "13", and 12 to 1 leads to "1".
    EXPECT_THAT(Map(Cloud.Api.Requests(Route), [](const auto& request) { return request.Field("older_than"); }),
                ElementsAre(std::nullopt, "13", "1"));
    // The hidden events were kept, so a wider filter shows them without another request.
    Loader->SetCriteria(FilterCriteria::AllActivity);
    EXPECT_EQ(Loader->Count(), 42);
}

TEST_F(HistoryLoaderTest, AViewGetsRowsEvenWhenWholePagesAreFilteredOut)
{
    AddEvents(1, 1, EventKind::Motion);
    AddEvents(2, 70);
    Loader->SetCriteria(FilterCriteria::Motion);
    Loader->fetchMore();
    ASSERT_TRUE(Eventually([&] { return Loader->Count() == 1; }));
    // The pages are 70 to 41, 40 to 11 and 10 to 1, and the only motion is event 1. One fetchMore
    // has to go on until a row shows.
    EXPECT_EQ(Cloud.Api.Count(Route), 3);
}

TEST_F(HistoryLoaderTest, APageThatARefreshOvertookIsDropped)
{
    AddEvents(1, 90);
    Await(Loader->LoadMoreItemsAsync());
    Cloud.Api.Once(Route, Answer::Hang());
    auto overtaken = Loader->LoadMoreItemsAsync();
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count(Route) == 2; }));

    // Starts over while the second page is still held back, and a new load must not wait for it.
    Loader->Refresh();
    EXPECT_EQ(Await(Loader->LoadMoreItemsAsync()), 30);
    Cloud.Api.Release();
    // The late page with 60 to 31 is not counted or added.
    EXPECT_EQ(Await(std::move(overtaken)), 0);

    EXPECT_EQ(Shown().front(), 90u);
    EXPECT_EQ(Shown().back(), 61u);
}

TEST_F(HistoryLoaderTest, APageThatFailsDoesNotBlockTheNext)
{
    AddEvents(1, 3);
    // Readable JSON, but its element is not an event, so the page fails as a whole and yields 0.
    Cloud.Api.Once(Route, Answer::Text("[1]"));
    EXPECT_EQ(Await(Loader->LoadMoreItemsAsync()), 0);
    EXPECT_EQ(Await(Loader->LoadMoreItemsAsync()), 3);
}

TEST_F(HistoryLoaderTest, MergingNeitherRevivesARemovedEventNorLeavesAGap)
{
    AddEvents(1, 3);
    Await(Loader->LoadMoreItemsAsync());
    // Removed from the loader, while the cloud still has event 3 and names it in the next merge.
    Loader->Remove((*Loader)[0]);
    AddEvents(4, 5);
    MergeNewest();
    EXPECT_THAT(Shown(), ElementsAre(5, 4, 2, 1));

    // More have happened than the cloud tells at once.
    AddEvents(6, 45);
    // The cloud's answer ends at 16 and the loaded events begin at 5, so 6 to 15 are missing. The
    // loader must offer to fetch more, or they would never be shown.
    MergeNewest();
    ASSERT_TRUE(Eventually([&] { return Loader->canFetchMore(); }));
    Await(Loader->LoadMoreItemsAsync());
    EXPECT_EQ(Loader->Count(), 45);
}

TEST_F(HistoryLoaderTest, TodayEndsAtMidnight)
{
    AddEvents(1, 1);
    Await(Loader->LoadMoreItemsAsync());
    EXPECT_TRUE((*Loader)[0]->RelativeTime->startsWith("Today "));
    Time.SetNow(Time.Now().addDays(1));
    // Brings no event, but has the loaded entries work out their time anew.
    Loader->MergeNewest({});
    EXPECT_FALSE((*Loader)[0]->RelativeTime->contains("Today"));
}

} // namespace
} // namespace Pevra::Testing
