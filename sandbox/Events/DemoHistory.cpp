/*
 * Invents a household's past by walking back from `now` in random steps, then turns the list round
 * so that the oldest comes first. One random generator drives both the choice of habit and the
 * gaps.
 */
#include "DemoHistory.h"

#include "sandbox/Devices/Devices.h"

#include <random>

namespace Pevra::Sandbox {

namespace {

constexpr size_t EventCount = 300;

struct Habit
{
    qint64 DeviceId;
    EventKind Kind;
};

/// What is frequent is listed more than once.
constexpr Habit Habits[] = {
    {DemoDevice::FrontDoor, EventKind::Press},        {DemoDevice::Backyard, EventKind::Motion},
    {DemoDevice::FrontDoor, EventKind::Motion},       {DemoDevice::SideGate, EventKind::Press},
    {DemoDevice::FrontDoor, EventKind::LiveView},     {DemoDevice::NeighboursPorch, EventKind::Press},
    {DemoDevice::SideGate, EventKind::Motion},        {DemoDevice::Backyard, EventKind::LiveView},
    {DemoDevice::FrontDoor, EventKind::Press},        {DemoDevice::FrontDoor, EventKind::Motion},
    {DemoDevice::NeighboursPorch, EventKind::Motion}, {DemoDevice::Backyard, EventKind::Motion},
};

} // namespace

std::vector<Event> DemoHistory(const QDateTime& now)
{
    // The default seed gives the same sequence in each run.
    std::minstd_rand dice;
    std::vector<Event> events;
    // A fixed offset spares hundreds of time-zone lookups in every test.
    QDateTime time = now.toOffsetFromUtc(now.offsetFromUtc()).addSecs(-14 * 60);
    // Age 0 is the newest event. Ages 0 to 11 take the twelve habits in order, and later ones draw
    // at random.
    for (size_t age = 0; age < EventCount; ++age) {
        // The latest events show one of everything.
        const Habit habit = Habits[age < std::size(Habits) ? age : dice() % std::size(Habits)];
        // The remainders scatter the exceptions: favorites at ages 8, 49 and 90, no recording at
        // 10, 33 and 56. Of the first presses, ages 0 and 3 are missed, 5 and 8 answered.
        events.push_back(
            {.DeviceId = habit.DeviceId,
             .Kind = habit.Kind,
             .Created = time,
             .IsAnswered = habit.Kind == EventKind::LiveView || (habit.Kind == EventKind::Press && age % 3 != 0),
             .IsFavorite = age % 41 == 8,
             .RecordingStatus = age % 23 == 10 ? "" : "ready"});

        // Steps back between ten minutes and almost 3 h 10 min. A time that falls into the night
        // moves eight hours further, as from 06:30 to 22:30 the day before.
        time = time.addSecs(-qint64(10 * 60 + dice() % (3 * 3600)));
        // The household sleeps from eleven to seven.
        if (const int hour = time.time().hour(); hour < 7 || hour == 23)
            time = time.addSecs(-8 * 3600);
    }
    std::ranges::reverse(events);
    return events;
}

} // namespace Pevra::Sandbox
