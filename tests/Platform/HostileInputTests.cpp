/*
 * Gives malformed, oversized, deeply nested and slowly dripping input to the readers of hand-over
 * messages, relay lines, toasts and geocoder answers. Depending on the reader, bad input gives
 * nothing, an empty result or an exception, and the tests pin down which. RunningProgramTest adds
 * a live instance and raw sockets, to see that bad peers are dropped and the next good one is
 * served. Two more tests measure how reading time grows with length and leave the outcome of the
 * reading aside.
 */
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Lifecycle/HandOverMessage.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "Pevra.Platform/MapService.h"
#include "Pevra.Platform/Notifications/PushNotificationChannel.h"
#include "Support/PevraTest.h"
#include "Support/TimeGrowth.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QtEndian>

namespace Pevra::Testing {
namespace {

using HostileInputTest = PevraTest;

QByteArray Number(quint32 number)
{
    // A message's counts and sizes are four bytes, most significant first: Number(3) is 00 00 00
    // 03. Number(1) + Number(3) + "abc" thus announces one text of three bytes, which cannot be
    // whole two-byte characters.
    QByteArray bytes(4, 0);
    qToBigEndian(number, bytes.data());
    return bytes;
}

TEST_F(HostileInputTest, AHandedOverCommandLineIsReadWithinBounds)
{
    const QStringList arguments{"--voice", "Pevra app show me the front door", QString(), "é"};
    const auto message = HandOverMessage::Write(arguments);
    EXPECT_EQ(HandOverMessage::Read(message), arguments);
    // A message cut short is no error, since the rest may still come. The cuts fall before and
    // inside the count (0 and 3), right after it (4), one byte into the first text (9, after its
    // four-byte size) and one byte before the end.
    for (const auto end : {0, 3, 4, 9, int(message.size()) - 1})
        EXPECT_EQ(HandOverMessage::Read(message.first(end)), std::nullopt) << end;

    // A count that Qt's own reader would reserve memory for, an odd size and a tail.
    for (const auto& malformed : {Number(0xFFFFFFFE), Number(1) + Number(3) + "abc", message + "x",
                                  QByteArray(HandOverMessage::LargestMessage + 1, 0)})
        EXPECT_THROW(HandOverMessage::Read(malformed), Exception) << malformed.left(12).toHex().data();
}

/// A program that runs, and what a process of the same user may write on its socket.
class RunningProgramTest : public HostileInputTest
{
protected:
    void SetUp() override
    {
        // True means that this object became the running program. The check stands in SetUp
        // because a fatal assertion returns from its function, which does not work in a
        // constructor.
        ASSERT_TRUE(Running.ClaimOrHandOver({}));
        QObject::connect(&Running, &SingleInstance::argumentsReceived,
                         [this](const QStringList& arguments) { Received = arguments; });
    }

    std::unique_ptr<QLocalSocket> Hostile(const QByteArray& bytes)
    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(AppFolders::Runtime() + '/' + Self.Name);
        EXPECT_TRUE(socket->waitForConnected(1000));
        socket->write(bytes);
        socket->flush();
        return socket;
    }

    const Program Self{"pevra-hostile-input-test"};
    SingleInstance Running{Self};
    QStringList Received;
};

TEST_F(RunningProgramTest, DropsAMalformedHandOverAndTakesTheNext)
{
    const auto hostile = Hostile(Number(0xFFFFFFFE));
    EXPECT_TRUE(Eventually([&] { return hostile->state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(Log.Contains("Dropping what another process handed over: The message holds too many texts"));

    Await(SingleInstance::HandOver(Self, {"42"}));
    EXPECT_EQ(Received, QStringList{"42"});
}

TEST_F(RunningProgramTest, HoldsFewHandOversAndNoneForLong)
{
    // Each begins a message that is nearly as large as one may be, and never ends it.
    std::vector<std::unique_ptr<QLocalSocket>> hostile;
    for (int index = 0; index < 12; ++index)
        hostile.push_back(Hostile(Number(1) + Number(HandOverMessage::LargestMessage) + QByteArray(60'000, 'x')));
    const auto open = [&] {
        return std::ranges::count_if(hostile,
                                     [](auto& socket) { return socket->state() != QLocalSocket::UnconnectedState; });
    };
    // At least eight of the twelve have to be dropped before the test moves the clock; the five
    // seconds then end the rest.
    EXPECT_TRUE(Eventually([&] { return open() <= 4; })) << open();
    Time.Advance(5s);
    EXPECT_TRUE(Eventually([&] { return open() == 0; })) << open();

    Await(SingleInstance::HandOver(Self, {"42"}));
    EXPECT_EQ(Received, QStringList{"42"});
}

TEST_F(HostileInputTest, AToastThatDeclaresATypeOrNestsDeeplyIsDropped)
{
    // The toast itself is one level more, so nested(62) is 63 deep and still has to be read.
    const auto nested = [](int depth) {
        return "<toast launch=\"7\">" + QString("<a>").repeated(depth) + QString("</a>").repeated(depth) + "</toast>";
    };
    EXPECT_EQ(PushNotificationChannel::Read(nested(62), "").Toast->EventId(), 7);
    // Entity b would expand to 8 times 10 = 80 letters; nesting of this kind is how a short text
    // can grow huge.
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

    // A line longer than any message is refused before it is parsed.
    EXPECT_FALSE(RelaySubscription::Read(R"({"event":"message","x":")" +
                                         QByteArray(RelaySubscription::LargestLine, 'x') + R"("})"));
}

TEST_F(HostileInputTest, ARelayLineIsReadInTimeProportionalToItsLengthWhateverItsShape)
{
    // Stops inside the JSON string and inside the toast's opening tag. The pieces go on from there
    // with their quotes escaped, so that they become the toast's quotes once the JSON is read, and
    // the suffix closes both.
    const char* message = R"({"event":"message","message":"<toast)";
    const std::vector<InputShape<QByteArray>> shapes{
        {"many keys", NumberedPieces<QByteArray>(R"({"event":"message",)", R"("k%1":0,)", R"("end":0})"), 1'000},
        {"wide", RepeatedPieces<QByteArray>(R"({"event":"message","x":[)", "{},", "{}]}"), 4'000},
        {"deep",
         RepeatedPieces<QByteArray>(R"({"event":"message","x":[)", "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]],", "0]}"),
         300},
        {"a toast of many attributes", NumberedPieces<QByteArray>(message, R"( a%1=\"x\")", R"(/>"})"), 150},
        {"a toast of many namespaces",
         NumberedPieces<QByteArray>(message, R"( xmlns:p%1=\"u%1\" p%1:a=\"x\")", R"(/>"})"), 50},
        {"a toast of many elements", RepeatedPieces<QByteArray>(message, R"(><text>a</text)", R"(></toast>"})"), 100},
        {"huge, of many attributes", NumberedPieces<QByteArray>(message, R"( a%1=\"x\")", R"(/>"})"), 10'000},
    };
    ExpectTimeProportionalToSize<QByteArray>(shapes, [](const QByteArray& text) {
        // Takes a line through both readers in turn: what is not a message ends at the first, and
        // a message's toast goes on to the second.
        if (const auto line = RelaySubscription::Read(text); line && line->IsMessage) {
            try {
                PushNotificationChannel::Read(line->Body, line->Tag);
            } catch (const Exception&) {
                // Dropped.
            }
        }
    });
}

TEST_F(HostileInputTest, AHandOverIsReadInTimeProportionalToItsLengthHoweverItDrips)
{
    using Parts = std::pair<QByteArray, int>;
    const auto oneText = [](int part) {
        return [=](int length) -> Parts { return {HandOverMessage::Write({QString(length, 'a')}), part}; };
    };
    const auto texts = [](int part) {
        return [=](int count) -> Parts { return {HandOverMessage::Write(QStringList(count, "a")), part}; };
    };
    const std::vector<InputShape<Parts>> shapes{
        {"a long text, byte by byte", oneText(1), 2'000},
        {"many texts, byte by byte", texts(1), 300},
        {"many texts at once", texts(1 << 20), 300},
        {"too long, in parts", oneText(4096), 40'000},
    };
    ExpectTimeProportionalToSize<Parts>(shapes, [](const Parts& message) {
        HandOverMessage::Reader reader;
        try {
            // The second member of the pair is the step in bytes. The last piece is cut to what is
            // left: 10 bytes in steps of 4 arrive as 4, 4 and 2.
            for (qsizetype at = 0; at < message.first.size(); at += message.second)
                reader.Add(QByteArrayView(message.first)
                               .sliced(at, std::min<qsizetype>(message.second, message.first.size() - at)));
        } catch (const Exception&) {
            // Dropped.
        }
    });
}

TEST_F(HostileInputTest, AGeocoderAnswerOfAnotherShapeFindsNothingOrFails)
{
    const auto place = R"({"display_name":"1 Elm St","lat":"47.5","lon":"8.5","address":{"town":"Rye"}})";
    // One of four entries is left: 5 and "x" are not objects, and latitude 91 lies beyond the
    // pole's 90.
    EXPECT_EQ(
        MapService::SearchAnswer(QString("[") + place + R"(,5,"x",{"lat":"91","lon":"0","display_name":"y"}])").size(),
        1);
    EXPECT_EQ(MapService::ReverseAnswer(place).at(0).Town, "Rye");
    EXPECT_TRUE(MapService::ReverseAnswer(R"({"error":"Unable to geocode"})").empty());
    // A search expects a list, so even a valid single place is refused.
    EXPECT_THROW(MapService::SearchAnswer(place), Exception);
    EXPECT_THROW(MapService::SearchAnswer("<html>"), Exception);
}

} // namespace
} // namespace Pevra::Testing
