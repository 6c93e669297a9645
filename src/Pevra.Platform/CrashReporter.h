#pragma once

#include <QString>

#include <functional>

/// Page views, handled failures and crashes, in the size-bounded file "reports.log" of the local data folder.
/// Nothing leaves the machine. Until Configure, nothing is recorded.
namespace Pevra::CrashReporter {

/// Makes a crash's report from the exception that nobody caught and the stack.
using Describer = std::function<QString(const std::exception& error, const QString& stackTrace)>;

void Configure(const QString& appIdentifier, Describer describe);

/// Who is signed in, for the reports of crashes.
void UpdateContactInfo(const QString& userId, const QString& contact);

void TrackPageView(const QString& name);
void TrackEvent(const QString& name);

} // namespace Pevra::CrashReporter
