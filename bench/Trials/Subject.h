#pragma once

#include "Pevra.Toolkit/Clock.h"

#include <QProcess>

namespace Pevra::Bench {

/// The steady clock, which all processes share, in milliseconds.
double Now();

/// These keep the event loop running, since the sandbox answers from it.
void Pause(Duration duration);
/// Throws when the condition stays false.
void Until(const QString& what, const std::function<bool()>& condition);

/// A program beside this one, running with the probe in it (see Probe.cpp). It writes to our standard error.
class Subject
{
public:
    /// Returns with the program's first line, which for a window is the time of its first frame.
    explicit Subject(const QString& program, const QStringList& arguments = {});
    ~Subject();

    const double StartedAt = Now();
    double FirstAnswer = 0;

    QString Run(const QString& item, const QString& script);
    /// The time of the next frame in which the item is visible and the condition holds.
    double Await(const QString& item, const QString& condition = "true");
    /// The longest stall of its main thread during the action, in milliseconds.
    double LongestStall(const std::function<void()>& action);

    /// Resident memory in megabytes.
    double Memory() const;
    /// The percentage of one core that it uses over the coming period.
    double Load(Duration period) const;

private:
    QString _ask(const QString& command);
    QString _readLine(const QString& what);
    double _processorTime() const;

    QProcess _process;
};

} // namespace Pevra::Bench
