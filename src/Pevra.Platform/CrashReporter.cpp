/*
 * Appends page views, events and crashes as lines to one log file, and turns an uncaught exception
 * into such a line before the process aborts. Configure sets the path, without which Record
 * returns at once, and installs the terminate handler. The other functions share the state it
 * fills.
 */
#include "CrashReporter.h"

#include "AppFolders.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/Secrets.h"

#include <QFile>
#include <QFileInfo>

#include <execinfo.h>

namespace Pevra {

namespace {

constexpr qint64 MaximumFileSize = 256 * 1024;

struct
{
    QString Path;
    QString AppIdentifier;
    QString User;
    CrashReporter::Describer Describe;
} client;

void Record(const QString& kind, const QString& text)
{
    if (client.Path.isEmpty())
        return;
    // The size is checked before writing, so a file of exactly 262144 bytes still takes one more
    // line. The older file is removed first because QFile::rename does not overwrite.
    if (QFileInfo(client.Path).size() > MaximumFileSize) {
        QFile::remove(client.Path + ".old");
        QFile::rename(client.Path, client.Path + ".old");
    }
    const auto time = Clock::Current().Now().toUTC().toString(Qt::ISODate);
    // It names the user and what they did.
    if (QFile file(client.Path); file.open(QFile::Append) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        file.write(Format("{0} {1} {2}\n", time, kind, MaskedBeginning(text)).toUtf8());
}

QString StackTrace()
{
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // The array and its texts are one allocation, freed together. It is null when memory runs out,
    // and the trace is then empty.
    const std::unique_ptr<char*[], decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    QString trace;
    for (int frame = 0; symbols && frame < count; ++frame)
        trace += Format("\n    {0}", symbols[frame]);
    return trace;
}

[[noreturn]] void ReportCrash()
{
    try {
        // Terminate can also be called with no exception in flight; the logic_error then gives
        // Describe something to report.
        if (const auto failure = std::current_exception())
            std::rethrow_exception(failure);
        throw std::logic_error("Terminated");
    } catch (const std::exception& error) {
        Record("crash",
               Format("{0} ({1}) {2}", client.AppIdentifier, client.User, client.Describe(error, StackTrace())));
    } catch (...) {
        Record("crash", client.AppIdentifier);
    }
    std::abort();
}

} // namespace

void CrashReporter::Configure(const QString& appIdentifier, Describer describe)
{
    // This also empties User, so UpdateContactInfo has to come after Configure.
    client = {AppFolders::Data() + "/reports.log", appIdentifier, {}, std::move(describe)};
    std::set_terminate(ReportCrash);
}

void CrashReporter::UpdateContactInfo(const QString& userId, const QString& contact)
{
    client.User = QString(userId + ' ' + contact).trimmed();
}

void CrashReporter::TrackPageView(const QString& name)
{
    Record("page", name);
}

void CrashReporter::TrackEvent(const QString& name)
{
    Record("event", name);
}

} // namespace Pevra
