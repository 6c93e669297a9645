/*
 * Gives a test its own folders through the XDG variables and gathers the failures that reach the
 * unhandled-failure handler. The destructor drains pending work before it judges those failures,
 * then writes the log to a file if the test failed.
 */
#include "PevraTest.h"

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <iostream>

// gtest finds PrintTo by argument-dependent lookup, so the overloads must stand in the namespace
// of the Qt types.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    PrintTo(url.toEncoded(), out);
}

void PrintTo(const QDateTime& time, std::ostream* out)
{
    PrintTo(time.toString(Qt::ISODateWithMs), out);
}

QT_END_NAMESPACE

namespace Pevra::Testing {

PevraTest::PevraTest()
{
    qputenv("XDG_CONFIG_HOME", Home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", Home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", Home.filePath("cache").toLocal8Bit());
    qputenv("XDG_STATE_HOME", Home.filePath("state").toLocal8Bit());
    SetUnhandledFailureHandler([this](const std::exception& error) { _unhandledFailures << MessageOf(error); });
}

PevraTest::~PevraTest()
{
    // Work that ends here can still fail, so the handler stays until the events are handled; it
    // captures this and must go before the object does.
    AbandonAllWork();
    Settle();
    SetUnhandledFailureHandler({});
    EXPECT_THAT(_unhandledFailures, testing::IsEmpty()) << "Nobody caught these failures";
    if (HasFailure())
        _reportFailure();
}

// gtest has printed the failure; the log, which runs to thousands of lines in a screen test, goes to a file.
void PevraTest::_reportFailure() const
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterized tests have slashes in their names, which would otherwise name subfolders:
    // "A/B.C/0" gives "A_B.C_0".
    const auto name = QString("%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '_');
    QDir folder(QCoreApplication::applicationDirPath() + "/../test-logs");
    folder.mkpath(".");
    QFile file(folder.filePath(name + ".log"));
    const auto lines = Log.Lines();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((lines.join('\n') + '\n').toUtf8());

    // With 40 warnings, mid starts at 15; with 3 it starts at -22, which Qt takes as the whole
    // list.
    constexpr qsizetype ShownLines = 25;
    const auto warnings = lines.filter(QRegularExpression("^(warning|error) "));
    std::cerr << "\nThe log of " << name.toStdString() << " has " << lines.size() << " lines, in "
              << QFileInfo(file).absoluteFilePath().toStdString() << ". ";
    if (warnings.isEmpty())
        std::cerr << "None is a warning or an error.\n\n";
    else
        std::cerr << "Its last warnings and errors:\n  "
                  << warnings.mid(warnings.size() - ShownLines).join("\n  ").toStdString() << "\n\n";
}

void PevraTest::TearDown()
{
    AbandonAllWork();
    Settle();
}

} // namespace Pevra::Testing
