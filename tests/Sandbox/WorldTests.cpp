/*
 * Sends real network requests to a sandbox world and checks how it routes, records, misbehaves on
 * demand and goes offline. Start sends a request and returns at once, Finish waits and turns the
 * reply into one line of text, and Get does both. Tests that need a request left open, such as the
 * hanging and the streaming one, use Start alone and finish or read the reply later.
 */
#include "Support/PevraTest.h"
#include "sandbox/Accounts/Accounts.h"
#include "sandbox/Control.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <future>

namespace Pevra::Testing {
namespace {

using namespace Sandbox;

class WorldTest : public PevraTest
{
protected:
    QNetworkReply* Start(const QString& url, const QByteArray& verb = "GET", const QByteArray& form = {})
    {
        QNetworkRequest request{QUrl(url)};
        QSslConfiguration tls;
        // This replaces the usual authorities with the world's own, so a certificate from anywhere
        // else is refused.
        tls.setCaCertificates(QSslCertificate::fromPath(Cloud.AuthorityFile()));
        request.setSslConfiguration(tls);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // The reply is a child of the network manager and lives as long as the fixture does.
        return _network.sendCustomRequest(request, verb, form);
    }

    /// The status and the body, or "failed" when no whole answer came.
    static QString Finish(QNetworkReply* reply)
    {
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        // Qt numbers connection errors below ProxyConnectionRefusedError and those made from an
        // HTTP status above it. A 404 therefore still counts as an answer, while a closed
        // connection or a bad certificate is "failed".
        if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ProxyConnectionRefusedError)
            return "failed";
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString() + ' ' + reply->readAll();
    }

    QString Get(const QString& url) { return Finish(Start(url)); }

    World Cloud{Home.filePath("sandbox")};

private:
    // Declared after the world and so destroyed before it: open replies go while the servers still
    // stand.
    QNetworkAccessManager _network;
};

TEST_F(WorldTest, RoutesAndRecordsARequestAndRefusesAWrongTokenOrAMissingField)
{
    auto& accounts = Cloud.Get<Accounts>();
    Cloud.Api.Route("PUT notes/{id}.json", [&](const Request& request) {
        // A braced list is evaluated from left to right, so the token is checked before the field
        // is looked for.
        return Answer::Ok({accounts.Authenticate(request).FirstName, request.Id(), request.Require("note[text]")});
    });
    const QByteArray signedIn = "auth_token=" + accounts.IssueToken(accounts.Demo()).toUtf8() + "&api_version=9";
    const auto put = [&](const QByteArray& form) { return Finish(Start(Cloud.Api.Url("notes/7.json"), "PUT", form)); };

    // The field is missing here as well, yet the answer is 401, because the token comes first.
    EXPECT_EQ(put("auth_token=&api_version=9"), R"(401 {"error":"You need to log in before continuing."})");
    EXPECT_EQ(put(signedIn), R"(422 {"errors":{"note[text]":["is missing"]}})");
    // In a form "+" is a space, %2B is a plus and %C3%A9 is "é", which makes "a b+é".
    EXPECT_EQ(put(signedIn + "&note[text]=a+b%2B%C3%A9"), R"(200 ["Dana",7,"a b+é"])");
    // The journal keeps the body as it was sent, not decoded.
    EXPECT_EQ(Cloud.Api.LastRequest("PUT notes/7.json").Body, signedIn + "&note[text]=a+b%2B%C3%A9");
    // The path is known but only for PUT, so routes go by verb too.
    EXPECT_EQ(Get(Cloud.Api.Url("notes/7.json")), R"(404 {"error":"Not found"})");
}

TEST_F(WorldTest, MisbehavesAsItIsTold)
{
    Cloud.Site.Route("GET {path*}", [](const Request& request) { return Answer::Ok(request.Parameters["path"]); });
    const QString url = Cloud.Site.Url("a/b");

    // All three rules fit the same request. The one-time rules are used up first, in the order
    // they were given, and the lasting one takes the third request.
    Cloud.Site.Once("GET a/{x}", Answer::Text("{", 503));
    Cloud.Site.Once("*", Answer::CutOff(Answer::Text("0123456789")));
    Cloud.Site.Always("*", Answer::Close());
    EXPECT_EQ(Get(url), "503 {");
    EXPECT_EQ(Get(url), "failed");
    EXPECT_EQ(Get(url), "failed");

    Cloud.Site.Restore();
    // The journal must be empty for the count of one below to mean the hanging request.
    Cloud.Site.ClearJournal();
    Cloud.Site.Once("*", Answer::Hang());
    QNetworkReply* hanging = Start(url);
    // The request has to arrive before another is sent, or the other one could use up the one-time
    // Hang.
    ASSERT_TRUE(Eventually([&] { return Cloud.Site.Count() == 1; }));
    // A second address serves the same routes, and it answers while the first request is still
    // held.
    EXPECT_EQ(Get(Cloud.Site.AlsoListen(Scheme::Http) + "/c"), R"(200 "c")");
    EXPECT_FALSE(hanging->isFinished());
    Cloud.Site.Release();
    // Once released, the held request goes on to its route and gets the ordinary answer.
    EXPECT_EQ(Finish(hanging), R"(200 "a/b")");

    EXPECT_EQ(Get(Cloud.Site.AlsoListen(Scheme::UntrustedHttps)), "failed");
}

TEST_F(WorldTest, StreamsUntilACommandTakesItOffline)
{
    std::shared_ptr<Stream> stream;
    Cloud.Site.Route("GET news", [&](const Request&) {
        return Answer::Streamed("text/plain", [&](std::shared_ptr<Stream> opened) { stream = std::move(opened); });
    });
    QNetworkReply* reply = Start(Cloud.Site.Url("news"));
    ASSERT_TRUE(Eventually([&] { return stream != nullptr; }));
    stream->Write("first\n");
    // The line can be read while the reply is still open, so the text is passed on as it is
    // written.
    ASSERT_TRUE(Eventually([&] { return reply->canReadLine(); }));
    EXPECT_EQ(reply->readLine(), "first\n");

    // Send waits for the command's answer, so it runs on another thread while Eventually keeps
    // this one turning.
    auto command = std::async(std::launch::async, [&] { return Control::Send(Cloud.Folder, {"offline"}); });
    // Going offline must also cut the stream that is already open, not just refuse new requests.
    EXPECT_TRUE(Eventually([&] { return command.wait_for(0s) == std::future_status::ready && !stream->IsOpen(); }));
    EXPECT_EQ(command.get(), "The internet is unreachable.");
    EXPECT_EQ(Get(Cloud.Site.Url()), "failed");

    Cloud.Run({"online"});
    // The site has no route for its root, so a 404 is proof enough that it answers again.
    EXPECT_EQ(Get(Cloud.Site.Url()), R"(404 {"error":"Not found"})");
}

} // namespace
} // namespace Pevra::Testing
