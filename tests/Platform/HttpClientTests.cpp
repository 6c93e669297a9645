/*
 * Sends requests through HttpClient and HttpLineStream to sandbox servers on this machine, whose
 * answers may be cut, endless, oversized, compressed or redirected. The helpers at the top make
 * such answers; a generator is given the number of bytes sent so far and ends the answer with an
 * empty piece. HttpClientTest checks exchanges by their response, by the text of the
 * TransportException and by the server's count of requests. HttpLineStreamTest keeps one answer
 * open instead: the test writes into it through Writer and finds lines and reasons for ending in
 * Heard, in order of arrival.
 */
#include "HeapPeak.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/HttpLineStream.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/CloudTest.h"
#include "sandbox/Authority.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QThread>

#include <thread>
#include <zlib.h>

namespace Pevra::Testing {
namespace {

using Sandbox::Scheme;
using testing::ElementsAre;

constexpr qint64 Gigabyte = qint64(1) << 30;

/// `length` bytes of `text` repeated, compressed as gzip a megabyte at a time.
QByteArray Gzip(const QByteArray& text, qint64 length)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    // Eight bytes of text are repeated 131,072 times to make exactly 1 << 20 bytes. A text longer
    // than that is taken once, since the division gives 0.
    const QByteArray piece = text.repeated(std::max<qsizetype>(1, (1 << 20) / text.size()));
    QByteArray compressed;
    // Testing for >= 0 lets a length of 0 through once, which writes a valid empty member. The
    // loop ends by the break after Z_FINISH, which is passed when the last piece brings left to 0.
    for (qint64 left = length; left >= 0;) {
        const auto count = std::min<qint64>(left, piece.size());
        left -= count;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = uInt(count);
        const int flush = left > 0 ? Z_NO_FLUSH : Z_FINISH;
        // A full buffer may mean that more output is waiting, so deflate is called again until it
        // leaves room.
        do {
            char buffer[1 << 16];
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            compressed.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return compressed;
}

Answer Compressed(const QByteArray& encoded, const QString& encoding = "gzip")
{
    auto answer = Answer::Text(encoded);
    answer.Headers["Content-Encoding"] = encoding;
    return answer;
}

/// One byte every 50 ms, `count` of them or without end.
Answer Trickle(qint64 count = std::numeric_limits<qint64>::max())
{
    return Answer::Generated("text/plain", [count](qint64 sent) {
        std::this_thread::sleep_for(50ms);
        return sent < count ? QByteArray("x") : QByteArray();
    });
}

/// Pieces of 256 KB up to `length`; with `pause` between them.
Answer Flood(qint64 length, int status = 200, qint64 promised = -1, Duration pause = {})
{
    // Pieces are whole, so a length is rounded up: 1 << 20 gives four of them, and 300 KB would
    // give two, 512 KB together.
    const auto next = [length, pause](qint64 sent) {
        std::this_thread::sleep_for(pause);
        return sent < length ? QByteArray(256 * 1024, 'x') : QByteArray();
    };
    return Answer::Generated("application/json", next, promised, status);
}

class HttpClientTest : public CloudTest
{
protected:
    Sandbox::Host& Server = Cloud.Site;
};

TEST_F(HttpClientTest, AnAnswerOfAnyStatusComesBackWhole)
{
    for (const QByteArray method : {"GET", "POST", "PUT", "DELETE"}) {
        for (const int status : {200, 400, 401, 404, 418, 422, 503}) {
            // The byte E9 is é in ISO-8859-1, so Text() has to go by the charset in the header to
            // give "café".
            auto answer = Answer::Text("caf\xE9", status, "text/plain; charset=ISO-8859-1");
            if (status == 401 && method != "PUT")
                answer.Headers["WWW-Authenticate"] = R"(Basic realm="cloud")";
            Server.Once("*", answer);
            const QByteArray body = method == "POST" ? QByteArray(100'000, 'x') : "";

            // The address is taken as it is written: the brackets, the + and the %2C must reach
            // the server unchanged.
            const auto response = Await(HttpClient::Send(
                {method, QUrl::fromEncoded(Server.Url("a?b[c]=d+e%2C").toUtf8()), {{"X-Name", "n"}}, body}));

            EXPECT_EQ(response.Status, status);
            EXPECT_EQ(response.Text(), "café") << method.data() << ' ' << status;
            const auto seen = Server.LastRequest();
            EXPECT_EQ(seen.Verb + ' ' + seen.Target + ' ' + seen.Header("X-Name"), method + " /a?b[c]=d+e%2C n");
            EXPECT_TRUE(seen.Body == body);
        }
    }
    // Four methods times seven statuses make 28, so no request was sent twice, not even after a
    // 401 with a challenge.
    EXPECT_EQ(Server.Count(), 28);
}

TEST_F(HttpClientTest, AnAnswerTooLargeForTextIsATransportFailureUnlessItIsAFile)
{
    const auto large = QByteArray(HttpClient::LargestText + 1, ' ');
    Server.Always("GET sized", Answer::Text(large));
    Server.Always("GET streamed", Answer::Streamed("text/plain", [large](auto stream) {
                      stream->Write(large);
                      stream->End();
                  }));
    for (const auto* path : {"sized", "streamed"}) {
        const QUrl address(Server.Url(path));
        EXPECT_EQ(FailureOf<TransportException>(HttpClient::Send({"GET", address})),
                  Format("The answer from 127.0.0.1 is larger than {0} bytes", HttpClient::LargestText));
        EXPECT_EQ(Await(HttpClient::Send({"GET", address}, {}, HttpClient::Unbounded)).Body.size(), large.size());
    }
}

TEST_F(HttpClientTest, AWriteThatGetsNoAnswerIsSentExactlyOnce)
{
    for (const auto scheme : {Scheme::Https, Scheme::Http}) {
        const auto origin = Server.AlsoListen(scheme);
        for (const HttpRequest& request : {HttpRequest{"POST", origin, {}, "a=1"}, HttpRequest{"DELETE", origin}}) {
            // Leaves a connection open, as in real use.
            Await(HttpClient::Send({"GET", origin}));
            Server.ClearJournal();
            Server.Once("*", Answer::Close());
            EXPECT_TRUE(FailureOf<TransportException>(HttpClient::Send(request)).startsWith("No answer"));
            // The server may have acted before it closed the connection, so sending a write again
            // could do it twice.
            EXPECT_EQ(Server.Count(), 1);
        }
    }
}

TEST_F(HttpClientTest, WithoutAWholeTrustedAnswerItFailsAndKeepsTheQueryToItself)
{
    Server.Always("GET cut", Answer::CutOff(Answer::Text("0123456789")));
    Server.Always("GET cut-refusal", Answer::CutOff(Answer::Text("0123456789", 401)));
    Server.Always("GET loop", Answer::Redirect("/loop?key=hush"));
    Server.Always("GET downgrade", Answer::Redirect(Server.AlsoListen(Scheme::Http) + "/plain?key=hush"));
    Server.Always("GET to-file", Answer::Redirect("file:///etc/hostname"));
    Server.Always("GET to-data", Answer::Redirect("data:application/json,%7B%7D"));
    const QStringList addresses{Server.Url("cut"),
                                Server.Url("to-file"),
                                Server.Url("to-data"),
                                Server.Url("cut-refusal"),
                                Server.Url("loop"),
                                Server.Url("downgrade"),
                                Server.AlsoListen(Scheme::UntrustedHttps) + "/untrusted",
                                "http://127.0.0.1:1/closed",
                                "https:///no-host",
                                "file://localhost/etc/hostname"};
    for (const auto& address : addresses) {
        // The query is put on the addresses and, in two cases, on the redirect's target as well;
        // neither may appear in the failure's message.
        const auto failure = FailureOf<TransportException>(HttpClient::Send({"GET", address + "?key=hush"}));
        EXPECT_NE(failure, "(no failure)") << address.toStdString();
        EXPECT_FALSE(failure.contains("hush")) << failure.toStdString();
    }
    // Neither the server with an untrusted certificate nor the unencrypted target of the redirect
    // has received a request.
    EXPECT_EQ(Server.Count("GET untrusted") + Server.Count("GET plain"), 0);
}

TEST_F(HttpClientTest, SilentExchangesTimeOutAndFreeTheirConnections)
{
    // A request sent on a connection that was kept is silent just the same.
    Await(HttpClient::Send({"GET", Server.Url("a")}));
    Server.Always("*", Answer::Hang());
    std::vector<Task<HttpResponse>> exchanges;
    {
        // The short limit holds just while the exchanges are started and is restored before they
        // are awaited, so an exchange has to keep the limit it began with.
        const QScopedValueRollback shortened(HttpClient::StallTimeout, Duration(300));
        // Eight are more than the six connections that Qt opens to one host at a time, so some
        // have to wait until others time out.
        for (int count = 0; count < 8; ++count)
            exchanges.push_back(HttpClient::Send({count % 2 ? "GET" : "POST", Server.Url("a")}));
    }
    for (auto& exchange : exchanges)
        EXPECT_TRUE(FailureOf<TransportException>(std::move(exchange)).endsWith("The server stopped answering"));

    Server.Always("*", Answer::NoContent());
    EXPECT_EQ(Await(HttpClient::Send({"GET", Server.Url("a")})).Status, 204);
}

TEST_F(HttpClientTest, AHostileAnswerEndsWithinItsTimeAndHoldsLittleMemory)
{
    const QScopedValueRollback shortened(HttpClient::Deadline, Duration(800));
    const auto bomb = Gzip(QByteArray(1, 0), Gigabyte);
    const auto text = Gzip("{\"a\": 1}", 200'000);
    struct Case
    {
        const char* Name;
        Answer Reply;
        qint64 Largest;
        /// The status and the body's size, or how the failure begins.
        QString Outcome;
    };
    const QString tooLarge = Format("The answer from 127.0.0.1 is larger than {0} bytes", HttpClient::LargestText);
    const QString tooLong = "The answer from 127.0.0.1 took longer than 0.8";
    const QString undecodable = "The answer from 127.0.0.1 cannot be decompressed";
    // Trickle(8) needs about 0.4 s of the 0.8 s allowed, while an endless one runs out of time.
    // The limit applies to decompressed text: 200,000 bytes and a second member of 2 make 200,002.
    // qCompress puts four bytes of length before the zlib stream, which sliced(4) takes off. A
    // refusal counts as text, so its 200 MB body meets the text limit even with Unbounded.
    const Case cases[] = {
        {"a short trickle", Trickle(8), HttpClient::LargestText, "200: 8 bytes"},
        {"an endless trickle", Trickle(), HttpClient::LargestText, tooLong},
        {"a file that keeps coming", Flood(1 << 20, 200, -1, 60ms), HttpClient::Unbounded, "200: 1048576 bytes"},
        {"a file that trickles", Trickle(), HttpClient::Unbounded, tooLong},
        {"a huge answer in chunks", Flood(Gigabyte), HttpClient::LargestText, tooLarge},
        {"a huge refusal of a file", Flood(200 << 20, 500), HttpClient::Unbounded, tooLarge},
        {"a huge refusal of a file, promised", Flood(200 << 20, 500, 200 << 20), HttpClient::Unbounded, tooLarge},
        {"compressed text", Compressed(text), HttpClient::LargestText, "200: 200000 bytes"},
        {"text in two gzip members", Compressed(text + Gzip("[]", 2)), HttpClient::LargestText, "200: 200002 bytes"},
        {"text deflated", Compressed(qCompress(QByteArray(9, 'a')).sliced(4), "deflate"), HttpClient::LargestText,
         "200: 9 bytes"},
        {"a gzip bomb", Compressed(bomb), HttpClient::LargestText, tooLarge},
        {"a gzip bomb for a file", Compressed(bomb), HttpClient::Unbounded,
         "The answer from 127.0.0.1 is encoded as gzip, which was not asked for"},
        {"cut gzip", Compressed(text.first(text.size() / 2)), HttpClient::LargestText, undecodable},
        {"no gzip at all", Compressed("{}"), HttpClient::LargestText, undecodable},
        {"an empty body said to be compressed", Compressed(""), HttpClient::LargestText, "200: 0 bytes"},
    };
    // Plain HTTP comes faster, for Qt's network thread to read further ahead.
    const auto hostile = Server.AlsoListen(Scheme::Http) + "/hostile";
    for (const auto& [name, reply, largest, outcome] : cases) {
        Server.Once("*", reply);
        // Made before the request starts, so that its starting value includes what the cases
        // already hold and the growth does not.
        const HeapPeak peak;
        QElapsedTimer taken;
        taken.start();
        QString seen;
        try {
            auto exchange = HttpClient::Send({"GET", hostile}, {}, largest);
            // As busy as the window may be, for Qt's network thread to read ahead.
            QThread::msleep(200);
            const auto response = Await(std::move(exchange));
            seen = Format("{0}: {1} bytes", response.Status, response.Body.size());
        } catch (const TransportException& failure) {
            seen = MessageOf(failure);
        }
        EXPECT_TRUE(seen.startsWith(outcome)) << name << ": " << seen.toStdString();
        EXPECT_LT(Duration(taken.elapsed()), HttpClient::Deadline + 2s) << name;
        EXPECT_LT(peak.Growth(), 3 * HttpClient::LargestText) << name;
    }
}

TEST_F(HttpClientTest, TricklingAnswersHoldTheHostsConnectionsOnlyUntilTheirDeadline)
{
    const QScopedValueRollback shortened(HttpClient::Deadline, Duration(800));
    // Six trickles take the connections that Qt allows one host. The seventh request may then wait
    // for up to 0.8 s, longer than its own stall limit of 0.5 s, and still has to be answered.
    Server.Always("GET trickle", Trickle());
    std::vector<Task<HttpResponse>> trickling;
    for (int count = 0; count < 6; ++count)
        trickling.push_back(HttpClient::Send({"GET", Server.Url("trickle")}));
    // It waits for a connection without counting that time as its own.
    {
        const QScopedValueRollback impatient(HttpClient::StallTimeout, Duration(500));
        EXPECT_EQ(Await(HttpClient::Send({"GET", Server.Url("a")})).Status, 404);
    }
    for (auto& exchange : trickling)
        EXPECT_TRUE(FailureOf<TransportException>(std::move(exchange)).contains("took longer than 0.8 s"));
}

TEST_F(HttpClientTest, HttpsFollowsTheSystemsAuthoritiesBesideTheDeployments)
{
    const auto bundle = Home.filePath("ca-certificates.crt");
    // OpenSSL looks in the file named here for the system's authorities. The guard below removes
    // the variable even if the test ends early, since the environment outlives the test.
    qputenv("SSL_CERT_FILE", bundle.toLocal8Bit());
    const auto restore = qScopeGuard([] { qunsetenv("SSL_CERT_FILE"); });
    const auto system = Server.AlsoListen(Scheme::UntrustedHttps);
    const auto isTrusted = [&] {
        return FailureOf<TransportException>(HttpClient::Send({"GET", system + "/a"})) == "(no failure)";
    };
    Files::Replace(bundle, "# nothing\n");
    EXPECT_FALSE(isTrusted());
    Files::Replace(bundle, Sandbox::Authority::Untrusted().CertificatePem());
    EXPECT_TRUE(isTrusted()) << "The system has taken up an authority";

    // Lasts about 0.4 s, so that the bundle can change while the answer is still coming.
    Server.Always("GET slow", Trickle(8));
    auto underWay = HttpClient::Send({"GET", system + "/slow"});
    Files::Replace(bundle, "# nothing\n");
    EXPECT_FALSE(isTrusted()) << "The system has dropped it, also for the connection that it verified";
    EXPECT_EQ(Await(std::move(underWay)).Body, "xxxxxxxx") << "An exchange under way goes on";
    // The sandbox's main server does not depend on the system's bundle and has to stay reachable
    // when that holds no authority.
    EXPECT_EQ(Await(HttpClient::Send({"GET", Server.Url("a")})).Status, 404);
}

TEST_F(HttpClientTest, ADownloadFollowsARedirectWithProgressButHeadersStayWithTheirHost)
{
    Server.Always("*", Answer::Redirect(Cloud.CloudStorage.Url("clip")));
    Cloud.CloudStorage.Always("*", Answer::Text(QByteArray(300'000, 'v')));

    std::pair<qint64, qint64> progress;
    const auto note = [&](qint64 received, qint64 total) { progress = {received, total}; };
    EXPECT_EQ(Await(HttpClient::Send({"GET", Server.Url("clip")}, note)).Body.size(), 300'000);
    EXPECT_THAT(progress, testing::Pair(300'000, 300'000));

    // The redirect leads to another host, where the token must not go, so the exchange fails
    // instead of following it.
    EXPECT_THROW(Await(HttpClient::Send({"GET", Server.Url("clip"), {{"X-API-TOKEN", "t"}}})), TransportException);
    EXPECT_THROW(Await(HttpClient::Send({"GET", Cloud.CloudStorage.Url(), {{"X-Name", "a\r\nX-More: b"}}})), Exception);
    // The first download is the one request that got through; the other two ended before they
    // reached the storage.
    EXPECT_EQ(Cloud.CloudStorage.Count(), 1);
}

class HttpLineStreamTest : public HttpClientTest
{
protected:
    void Listen(Duration silenceTimeout = Patience, qint64 largestLine = HttpClient::LargestText)
    {
        Reader.emplace(Server.Url("feed"), silenceTimeout, largestLine);
        QObject::connect(&*Reader, &HttpLineStream::lineReceived, [this](const QByteArray& line) { Heard << line; });
        QObject::connect(&*Reader, &HttpLineStream::ended, [this](const QString& reason) { Heard << reason; });
    }

    void Open(qint64 largestLine = HttpClient::LargestText)
    {
        // Cleared so that the wait below ends with the new connection's stream and not with one
        // left from before.
        Writer = nullptr;
        Server.Once("*", Answer::Streamed("text/plain", [this](auto stream) { Writer = stream; }));
        Listen(Patience, largestLine);
        ASSERT_TRUE(Eventually([this] { return Writer != nullptr; }));
    }

    bool Hears(int count)
    {
        return Eventually([&] { return Heard.size() >= count; });
    }

    std::shared_ptr<Sandbox::Stream> Writer;
    std::optional<HttpLineStream> Reader;
    QStringList Heard;
};

TEST_F(HttpLineStreamTest, WholeLinesArriveAsTheyAreSent)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Writer->Write("one\r\ntw");
    ASSERT_TRUE(Hears(1));
    Writer->Write("o\nthree\nunfinished");
    Writer->End();
    ASSERT_TRUE(Hears(4));
    // "tw" and "o" are joined across two writes, the \r is dropped, and "unfinished" is not
    // reported because no line end followed it.
    EXPECT_THAT(Heard, ElementsAre("one", "two", "three", "The answer ended with status 200"));
}

TEST_F(HttpLineStreamTest, AHandlerMayHangUp)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Connected after the recording handler, so "one" is noted before the reader is destroyed
    // within its own signal. "two" came in the same write and must not follow.
    QObject::connect(&*Reader, &HttpLineStream::lineReceived, [this] { Reader.reset(); });
    Writer->Write("one\ntwo\n");
    EXPECT_TRUE(Eventually([this] { return !Writer->IsOpen(); }));
    EXPECT_THAT(Heard, ElementsAre("one"));
}

TEST_F(HttpLineStreamTest, ARefusalSilenceOrAnEndlessLineEndsIt)
{
    Server.Once("*", Answer::Text("not a message\n", 500));
    Listen();
    // Heard is not cleared in this test, so the awaited count goes up by one per ending. The text
    // of a refused answer is not passed on as a line; a single reason arrives for it.
    ASSERT_TRUE(Hears(1));

    ASSERT_NO_FATAL_FAILURE(Open());
    Writer->Write(QByteArray(HttpClient::LargestText + 1, 'x'));
    ASSERT_TRUE(Hears(2));

    Server.Once("*", Answer::Hang());
    Listen(200ms);
    ASSERT_TRUE(Hears(3));

    // Bytes keep coming, but no line ends.
    Server.Once("*", Trickle());
    // A byte comes every 50 ms, well within the 300 ms, so it takes whole lines and not mere bytes
    // to hold off the timeout.
    Listen(300ms);
    ASSERT_TRUE(Hears(4));
    EXPECT_THAT(Heard, ElementsAre("The answer ended with status 500", "A line of the answer is too long",
                                   "No answer from 127.0.0.1: The server stopped answering",
                                   "No answer from 127.0.0.1: The server stopped answering"));
}

TEST_F(HttpLineStreamTest, ALineOverItsLimitEndsItWithoutWaitingForItsEnd)
{
    // The limit of 100 includes the line's end: 99 and \n or 98 and \r\n are just allowed, 100 and
    // \n are not. Without an end, 60 + 41 = 101 bytes are already too many.
    const struct
    {
        const char* Case;
        QByteArrayList Parts;
        QStringList Heard;
    } cases[] = {
        {"over it", {"a\n" + QByteArray(100, 'x') + "\nb\n"}, {"a", "A line of the answer is too long"}},
        {"over it, unfinished",
         {"a\n" + QByteArray(60, 'x'), QByteArray(41, 'x')},
         {"a", "A line of the answer is too long"}},
        {"at the limit",
         {QByteArray(99, 'x') + '\n', QByteArray(98, 'y') + "\r\n"},
         {QString(99, 'x'), QString(98, 'y')}},
    };
    for (const auto& [name, parts, heard] : cases) {
        SCOPED_TRACE(name);
        Heard.clear();
        ASSERT_NO_FATAL_FAILURE(Open(100));
        for (const auto& part : parts) {
            Writer->Write(part);
            // Waits for something from the first part, so that the next one is written after it
            // was read; the full count is awaited after the loop.
            ASSERT_TRUE(Eventually([&] { return Heard.size() > 0; }));
        }
        EXPECT_TRUE(Hears(heard.size()));
        EXPECT_EQ(Heard, heard);
        Writer->End();
    }
}

} // namespace
} // namespace Pevra::Testing
