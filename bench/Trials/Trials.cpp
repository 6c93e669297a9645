#include "Trials.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"
#include "sandbox/Doorbell/Doorbell.h"
#include "sandbox/Events/DemoHistory.h"
#include "sandbox/Push/PushRegistrations.h"

#include <QCoreApplication>

#include <iostream>

namespace Pevra::Bench {

using namespace Sandbox;

namespace {

constexpr auto List = "HistoryList";
constexpr auto Video = "Pevra::LivePicture";
constexpr auto HasPicture = "implicitWidth > 0 && width > 0";

/// For start-up's last work, and for a call to reach its full rate.
constexpr auto SettlingTime = 3s;
/// The software renderer's share of a call moves by a third from one second to the next; over this long, it settles.
constexpr auto CallLength = 20s;
constexpr int LongHistory = 10'000;

void Report(const char* name, double figure)
{
    std::cout << name << ' ' << figure << std::endl;
}

QDir DataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/pevra";
}

double AwaitActivity(Subject& pevra)
{
    return pevra.Await(List, "count > 0");
}

/// The milliseconds from a script that makes the list load a page to the frame that has that page.
double LoadPage(Subject& pevra, const QString& script)
{
    const double asked = Now();
    const auto countBefore = pevra.Run(List, script + "; count");
    return pevra.Await(List, "count > " + countBefore) - asked;
}

} // namespace

Trials::Trials()
{
    _world.Start();
    qputenv("PEVRA_DEPLOYMENT", _world.DeploymentFile().toLocal8Bit());
    _signIn();
}

void Trials::Start()
{
    // Signing in has filled the product's caches of fonts and shaders; this fills the reference's.
    Subject("bare-window");
    Pause(1s);
    {
        const Subject bare("bare-window");
        Report("bare-first-frame", bare.FirstAnswer - bare.StartedAt);
    }
    Subject pevra("pevra");
    Report("first-frame", pevra.FirstAnswer - pevra.StartedAt);
    Report("activity-shown", AwaitActivity(pevra) - pevra.StartedAt);
}

void Trials::Idle()
{
    Subject("bare-window");
    const Subject bare("bare-window");
    const Subject bareCore("bare-core-window", _bareCoreArguments());
    Subject pevra("pevra");
    _settle(pevra);
    _world.Api.ClearJournal();
    Report("idle-load", pevra.Load(1min));
    if (_world.Api.Count("GET dings/active") == 0)
        throw Exception("The poll was not running");
    Report("idle-memory", pevra.Memory());
    Report("bare-memory", bare.Memory());
    Report("bare-core-memory", bareCore.Memory());
}

void Trials::Call()
{
    // A call that ended within its window would leave a figure too low, and nothing else would tell.
    const auto reportLoadOfCall = [this](const char* name, const Subject& caller) {
        const double load = caller.Load(CallLength);
        if (!_world.Get<Doorbell>().Phone->IsInCall())
            throw Exception(Format("The call ended before {0} was measured", name));
        Report(name, load);
    };
    {
        Subject pevra("pevra");
        _settle(pevra);
        Report("stall", pevra.LongestStall([&] {
            Report("first-picture", _ring(pevra));
            pevra.Run("DingSessionPage", "vm.Accept.Execute()");
            Pause(1s);
            _hangUp(pevra);
        }));
        // A call of its own, since watching for stalls costs processor time.
        Pause(SettlingTime);
        Report("later-first-picture", _ring(pevra));
        pevra.Run("DingSessionPage", "vm.Accept.Execute()");
        Pause(SettlingTime);
        reportLoadOfCall("call-load", pevra);
        _hangUp(pevra);
    }
    // The bare dial meets a doorbell that has answered nothing yet, as the product's first press does: one that has
    // answered starts its video so soon that the bare caller, pumped every 30 ms, has not yet started its media, and
    // the dial waits for the doorbell's next key frame. The bare call is then the doorbell's second, as the product's
    // measured call is.
    _world.Get<Doorbell>().Start();
    Report("bare-first-picture", Subject("bare-dial", _bareCallArguments()).FirstAnswer);
    Subject bare("bare-call", _bareCallArguments());
    bare.Await(Video, HasPicture);
    Pause(SettlingTime);
    reportLoadOfCall("bare-call-load", bare);
}

void Trials::ManyCalls()
{
    Subject pevra("pevra");
    _settle(pevra);
    const auto memoryAfter = [&](int calls) {
        for (int call = 0; call < calls; ++call) {
            _ring(pevra);
            _hangUp(pevra);
        }
        Pause(SettlingTime);
        return pevra.Memory();
    };
    Report("memory-after-5", memoryAfter(5));
    Report("memory-after-50", memoryAfter(45));
    // A desktop that runs for weeks: what is kept of each call shows only over hundreds.
    Report("memory-after-500", memoryAfter(450));
}

void Trials::History()
{
    auto& events = _world.Get<Events>();
    while (events.All.size() < LongHistory + 100) {
        for (const Event& event : DemoHistory(Clock::Current().Now()))
            events.Add(event);
    }
    Subject pevra("pevra");
    _settle(pevra);
    Report("second-page", LoadPage(pevra, "positionViewAtEnd()"));

    while (pevra.Run(List, "count").toInt() < LongHistory)
        LoadPage(pevra, "positionViewAtEnd()");
    Pause(1s);
    Report("late-page", LoadPage(pevra, "positionViewAtEnd()"));
}

void Trials::_signIn()
{
    const Account& demo = _world.Get<Accounts>().Demo();
    Subject pevra("pevra");
    pevra.Await("WelcomePage");
    pevra.Run("WelcomePage", "vm.Login.Execute()");
    pevra.Await("LoginPage");
    pevra.Run("LoginPage",
              Format("vm.Login = '{0}'; vm.Password = '{1}'; vm.PerformLogin.Execute()", demo.Email, demo.Password));
    AwaitActivity(pevra);
    Pause(1s);
}

void Trials::_settle(Subject& pevra)
{
    AwaitActivity(pevra);
    Pause(SettlingTime);
    Until("the push channel", [this] {
        const auto& channels = _world.Get<PushRegistrations>().Channels;
        return !channels.empty() && _world.Get<PushRelay>().Subscribers(channels.begin()->second) > 0;
    });
}

double Trials::_ring(Subject& pevra)
{
    const double pushed = Now();
    _world.Get<Events>().Raise(EventKind::Press);
    return pevra.Await(Video, HasPicture) - pushed;
}

void Trials::_hangUp(Subject& pevra)
{
    pevra.Run("DingSessionPage", "vm.Hangup.Execute()");
    AwaitActivity(pevra);
}

QStringList Trials::_bareCoreArguments()
{
    return {_world.AuthorityFile(), QCoreApplication::applicationDirPath() + "/../lib/pevra/codecs"};
}

QStringList Trials::_bareCallArguments()
{
    // The still picture that the product sends in its calls, and has left in its folder.
    const auto picture = DataFolder().entryInfoList({"*.jpg"}).value(0).filePath();
    return _bareCoreArguments() << picture << _world.Get<Events>().Endpoints.front().Uri;
}

} // namespace Pevra::Bench
