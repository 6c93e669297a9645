#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Lifecycle/HandOverMessage.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "Pevra.Platform/MapService.h"
#include "Pevra.Platform/Notifications/PushNotificationChannel.h"
#include "Support/PevraTest.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QtEndian>

namespace Pevra::Testing {
namespace {

using HostileInputTest = PevraTest;

QByteArray Number(quint32 number)
{
    QByteArray bytes(4, 0);
    qToBigEndian(number, bytes.data());
    return bytes;
}

TEST_F(HostileInputTest, AHandedOverCommandLineIsReadWithinBounds)
{
    const QStringList arguments{"--voice", "Pevra app show me the front door", QString(), "é"};
    const auto message = HandOverMessage::Write(arguments);
    EXPECT_EQ(HandOverMessage::Read(message), arguments);
    for (const auto end : {0, 3, 4, 9, int(message.size()) - 1})
        EXPECT_EQ(HandOverMessage::Read(message.first(end)), std::nullopt) << end;

    // A count that Qt's own reader would reserve memory for, an odd size and a tail.
    for (const auto& malformed : {Number(0xFFFFFFFE), Number(1) + Number(3) + "abc", message + "x",
                                  QByteArray(HandOverMessage::LargestMessage + 1, 0)})
        EXPECT_THROW(HandOverMessage::Read(malformed), Exception) << malformed.left(12).toHex().data();
}

TEST_F(HostileInputTest, TheRunningProgramDropsAMalformedHandOverAndTakesTheNext)
{
    const Program program{"pevra-hostile-input-test"};
    SingleInstance running(program);
    ASSERT_TRUE(running.ClaimOrHandOver({}));
    QStringList received;
    QObject::connect(&running, &SingleInstance::argumentsReceived,
                     [&](const QStringList& arguments) { received = arguments; });

    QLocalSocket hostile;
    hostile.connectToServer(AppFolders::Runtime() + '/' + program.Name);
    ASSERT_TRUE(hostile.waitForConnected(1000));
    hostile.write(Number(0xFFFFFFFE));
    hostile.flush();
    EXPECT_TRUE(Eventually([&] { return hostile.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(Log.Contains("Dropping what another process handed over: The message holds too many texts"));

    Await(SingleInstance::HandOver(program, {"42"}));
    EXPECT_EQ(received, QStringList{"42"});
}

TEST_F(HostileInputTest, AToastThatDeclaresATypeOrNestsDeeplyIsDropped)
{
    const auto nested = [](int depth) {
        return "<toast launch=\"7\">" + QString("<a>").repeated(depth) + QString("</a>").repeated(depth) + "</toast>";
    };
    EXPECT_EQ(PushNotificationChannel::Read(nested(62), "").Toast->EventId(), 7);
    const QString dropped[] = {
        nested(300'000),
        R"(<!DOCTYPE toast [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]><toast launch="&b;"/>)",
        "<toast launch=\"7\">",
    };
    for (const auto& body : dropped)
        EXPECT_THROW(PushNotificationChannel::Read(body, ""), Exception) << body.left(40).toStdString();
}

TEST_F(HostileInputTest, OnlyAnObjectOfTheRelayIsALineAndOnlyAMessageHasABody)
{
    EXPECT_FALSE(RelaySubscription::Read("[1]"));
    EXPECT_FALSE(RelaySubscription::Read(R"({"event":"message")"));
    EXPECT_FALSE(RelaySubscription::Read(R"({"event":"open"})")->IsMessage);
    const auto message = RelaySubscription::Read(R"({"event":"message","message":"<toast/>","tags":["t",2]})");
    EXPECT_TRUE(message->IsMessage);
    EXPECT_EQ(message->Body + message->Tag, "<toast/>t");
    EXPECT_EQ(RelaySubscription::Read(R"({"event":"message","message":5,"tags":"t"})")->Body, "");

    // A megabyte of empty objects took minutes on the main thread while the parser rescanned each parent.
    const auto line = R"({"event":"message","message":"<toast/>","x":[)" + QByteArray("{},").repeated(333'000) + "{}]}";
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(RelaySubscription::Read(line)->IsMessage);
    EXPECT_LT(timer.elapsed(), 6000);
}

TEST_F(HostileInputTest, AGeocoderAnswerOfAnotherShapeFindsNothingOrFails)
{
    const auto place = R"({"display_name":"1 Elm St","lat":"47.5","lon":"8.5","address":{"town":"Rye"}})";
    EXPECT_EQ(
        MapService::SearchAnswer(QString("[") + place + R"(,5,"x",{"lat":"91","lon":"0","display_name":"y"}])").size(),
        1);
    EXPECT_EQ(MapService::ReverseAnswer(place).at(0).Town, "Rye");
    EXPECT_TRUE(MapService::ReverseAnswer(R"({"error":"Unable to geocode"})").empty());
    EXPECT_THROW(MapService::SearchAnswer(place), Exception);
    EXPECT_THROW(MapService::SearchAnswer("<html>"), Exception);
}

} // namespace
} // namespace Pevra::Testing
