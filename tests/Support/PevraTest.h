#pragma once

#include "LogCapture.h"
#include "TestClock.h"
#include "Waiting.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);
QT_END_NAMESPACE

namespace Pevra::Testing {

/// The base of every fixture: an empty home folder, a clock of its own and the log. A failed test prints its failures
/// and last warnings, and leaves its whole log in build/test/test-logs.
/// A failure that nobody caught fails the test.
class PevraTest : public testing::Test
{
protected:
    PevraTest();
    ~PevraTest() override;

    /// Ends the work that still waits, before the fixture's members go. An override ends by calling this.
    void TearDown() override;

    /// The messages of the failures that nobody caught, for a test that expects them.
    QStringList TakeUnhandledFailures() { return std::exchange(_unhandledFailures, {}); }

    /// Holds the XDG configuration, data, cache and state folders.
    QTemporaryDir Home;
    LogCapture Log;
    TestClock Time;

private:
    void _reportFailure() const;

    QStringList _unhandledFailures;
};

} // namespace Pevra::Testing
