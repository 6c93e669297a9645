/*
 * Starts a program with the probe loaded and talks to it over its standard input and output, one
 * line out and one line back. Every wait goes through `RunEvents`, so this process keeps serving
 * its own events meanwhile. Memory and processor time come from the system instead, without asking
 * the program. Failed waits and an ended program surface as exceptions, except in the destructor.
 */
#include "Subject.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

#include <ctime>
#include <unistd.h>

namespace Pevra::Bench {

namespace {

constexpr Duration Patience = 60s;
/// How often a wait looks at the clock when nothing else happens.
constexpr Duration WakeInterval = 10ms;

/// False when the time ran out first. The time is the clock's: a timer may fire early, when the event of an earlier
/// timer of the same number is still on its way.
bool RunEvents(Duration limit, const std::function<bool()>& isDone)
{
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    // Waiting for events blocks while there are none, so this timer bounds each wait. A limit of 2
    // ms wakes after 2 ms, a limit of 60 s every 10 ms.
    wake.start(std::min<Duration>(limit, WakeInterval));
    while (!isDone()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double Milliseconds(const QString& nanoseconds)
{
    return nanoseconds.toDouble() / 1e6;
}

} // namespace

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Pause(Duration duration)
{
    RunEvents(duration, [] { return false; });
}

void Until(const QString& what, const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that already holds returns at once.
    if (!RunEvents(Patience, condition))
        throw Exception("Waited in vain for " + what);
}

// `StartedAt` is initialised before this body runs, so figures measured from it include the launch
// of the process.
Subject::Subject(const QString& program, const QStringList& arguments)
{
    const auto folder = QCoreApplication::applicationDirPath();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", folder + "/../bench");
    environment.insert("QT_QPA_GENERIC_PLUGINS", "pevra-probe");
    _process.setProcessEnvironment(environment);
    // Only standard error is passed through; standard output stays readable here, as it carries
    // the answers.
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(folder + '/' + program, arguments);
    FirstAnswer = Milliseconds(_readLine(program));
}

Subject::~Subject()
{
    // The probe quits the program at the end of its input.
    _process.closeWriteChannel();
    // The result is ignored: a program that outlasts the wait is killed by the destructor of
    // `QProcess`.
    RunEvents(Patience, [this] { return _process.state() == QProcess::NotRunning; });
}

QString Subject::Run(const QString& item, const QString& script)
{
    return _ask(Format("run {0} {1}", item, script));
}

double Subject::Await(const QString& item, const QString& condition)
{
    return Milliseconds(_ask(Format("await {0} {1}", item, condition)));
}

double Subject::LongestStall(const std::function<void()>& action)
{
    // This answer is of no interest, but it must be read, or the next command would be paired with
    // it.
    _ask("stall");
    action();
    return Milliseconds(_ask("stall"));
}

double Subject::Memory() const
{
    QFile pages(Format("/proc/{0}/statm", _process.processId()));
    if (!pages.open(QIODevice::ReadOnly))
        throw Exception(_process.program() + " has ended");
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100.
    return pages.readAll().split(' ').at(1).toDouble() * getpagesize() / (1 << 20);
}

double Subject::Load(Duration period) const
{
    const double from = Now();
    const double used = _processorTime();
    Pause(period);
    // Divides by the time that really passed, as the pause may overrun. 500 ms of processor time
    // in 20000 ms give 2.5; several busy threads can exceed 100.
    return 100 * (_processorTime() - used) / (Now() - from);
}

QString Subject::_ask(const QString& command)
{
    // The command must not contain a line break, since the probe would take the rest for another
    // command.
    _process.write(command.toUtf8() + '\n');
    return _readLine(command);
}

QString Subject::_readLine(const QString& what)
{
    Until(what, [this] { return _process.canReadLine() || _process.state() == QProcess::NotRunning; });
    // Tests for a line and not for the state, because a program that has ended may have left its
    // last answer in the buffer.
    if (!_process.canReadLine())
        throw Exception(Format("{0} ended during: {1}", _process.program(), what));
    return _process.readLine().trimmed();
}

double Subject::_processorTime() const
{
    clockid_t clock{};
    timespec time{};
    // This clock adds up the processor time of all threads of the process.
    if (clock_getcpuclockid(_process.processId(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw Exception(_process.program() + " has ended");
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace Pevra::Bench
