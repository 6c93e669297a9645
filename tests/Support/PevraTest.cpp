#include "PevraTest.h"

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Spawn.h"

#include <iostream>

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
    AbandonAllWork();
    Settle();
    SetUnhandledFailureHandler({});
    EXPECT_THAT(_unhandledFailures, testing::IsEmpty()) << "Nobody caught these failures";
    if (HasFailure())
        std::cerr << "The log of the failed test:\n" << Log.Lines().join('\n').toStdString() << '\n';
}

void PevraTest::TearDown()
{
    AbandonAllWork();
    Settle();
}

} // namespace Pevra::Testing
