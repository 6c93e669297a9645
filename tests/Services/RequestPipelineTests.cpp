/*
 * Follows requests through the signed-in service base, from the fields and host they are sent with
 * to the JSON, media or failure that comes back. AnsweredWith queues an answer with the simulated
 * cloud and returns the request that will collect it, which a test passes to one of the Request
 * methods. These differ in what they accept: raw text, an object, an array or media. The session
 * and configuration are shared with the service under test, so changing them between requests must
 * affect the next one. Later tests cover very long answers, error messages and keeping secrets out
 * of the log.
 */
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Services/SignedInServiceBase.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Support/CloudTest.h"

#include <QElapsedTimer>

namespace Pevra::Testing {
namespace {

// Makes the base's request methods public so that tests can call them directly.
class ProbeService : public SignedInServiceBase
{
public:
    ProbeService(std::shared_ptr<IConfigurationService> settings, std::shared_ptr<ISessionService> session)
        : SignedInServiceBase("ProbeService", std::move(settings), std::move(session))
    {}

    using SignedInServiceBase::Form, SignedInServiceBase::Query, SignedInServiceBase::Request;
    using SignedInServiceBase::RequestArray, SignedInServiceBase::RequestMedia, SignedInServiceBase::RequestObject;
    using SignedInServiceBase::RequestRawJson;
};

class RequestPipelineTest : public CloudTest
{
protected:
    // The slash in the token shows whether it is escaped when sent.
    RequestPipelineTest() { Get<ISessionService>()->Profile(Profile{.AuthenticationToken = "hush/hush"}); }

    /// A request that the cloud will answer like this.
    HttpRequest AnsweredWith(const QByteArray& body, int status = 200, const QString& type = "application/json")
    {
        // The answer serves one request, so the returned request has to be sent before another is
        // prepared.
        Cloud.Api.Once("GET probe", Answer::Text(body, status, type));
        return Probe->Query("GET", "probe");
    }

    // Initialised before the constructor's body sets the profile, so the service cannot rely on
    // the session as it was when it was created.
    const std::shared_ptr<ProbeService> Probe = Get<ProbeService>();
};

TEST_F(RequestPipelineTest, TheSessionsFieldsLeadTheQueryOrTheForm)
{
    Cloud.Api.Always("*", Answer::NoContent());
    const RequestParams fields{{"a[b]", "c d,e"}, {"none", std::optional<int>()}, {"empty", ""}};
    const auto sent = [&](HttpRequest request) {
        Await(Probe->Request(request));
        const auto seen = Cloud.Api.LastRequest();
        return seen.Verb + ' ' + seen.Target + ' ' + seen.Body;
    };

    // A query drops the absent field, while the form below keeps its name. An empty text is kept
    // by both. The space at the end precedes an empty body.
    EXPECT_EQ(sent(Probe->Query("GET", "probe", fields)),
              "GET /clients_api/probe?auth_token=hush%2Fhush&api_version=9&a[b]=c+d%2Ce&empty= ");
    EXPECT_EQ(sent(Probe->Form("DELETE", "probe/7", fields)),
              "DELETE /clients_api/probe/7 auth_token=hush%2Fhush&api_version=9&a[b]=c+d%2Ce&none=&empty=");
    EXPECT_TRUE(Log.Lines().contains("info ProbeService: GET to /clients_api/probe returns 204: "));

    // A missing token follows the same rule as an absent field: left out of a query, empty in a
    // form.
    Get<ISessionService>()->Profile(std::nullopt);
    EXPECT_EQ(sent(Probe->Query("GET", "probe")), "GET /clients_api/probe?api_version=9 ");
    EXPECT_EQ(sent(Probe->Form("PUT", "probe")), "PUT /clients_api/probe auth_token=&api_version=9");
}

TEST_F(RequestPipelineTest, TheEnvironmentChoosesTheHostOfEachRequest)
{
    // One service object is used throughout, so a host remembered from the first request would
    // fail here.
    for (const auto environment :
         {PevraEnvironment::Staging, PevraEnvironment::Production, PevraEnvironment::Development}) {
        Get<IConfigurationService>()->Environment(environment);
        Await(Probe->Request(AnsweredWith("")));
        EXPECT_EQ(Cloud.Api.LastRequest().IsSecure, environment == PevraEnvironment::Production);
    }

    Deployment::Install({});
    EXPECT_THROW(Await(Probe->Request(Probe->Query("GET", "probe"))), TransportException);
}

TEST_F(RequestPipelineTest, OnlyTheWholeNumbersOfMembersNamedIdBecomeTexts)
{
    // The value of p ends in an escaped backslash, so the next quote closes it. Taking that quote
    // for an escaped one would misjudge where texts end and miss the nested id.
    EXPECT_EQ(Await(Probe->RequestRawJson(AnsweredWith(R"({"id":123,"device_id":456,"p":"\\","owner":{"id": 7}})"))),
              R"({"id":"123","device_id":456,"p":"\\","owner":{"id": "7"}})");

    // Negative numbers, fractions, exponents, texts and arrays are left alone, as are a name that
    // merely ends in an escaped quote and id, and a text that contains such a member.
    const QByteArray untouched = R"([{"id":-5},{"id":"7"},{"id":10.5},{"id":12e3},{"a\"id":8},"\"id\":9",{"id":[1]}])";
    EXPECT_EQ(Await(Probe->RequestRawJson(AnsweredWith(untouched))), untouched);
}

TEST_F(RequestPipelineTest, IdsAreRewrittenHoweverTheServerSpacesThem)
{
    const QByteArray minified = R"({"id":18446744073709551615,"owner":{"id":8,"ids":[1]},"list":[{"id":0}]})";
    // The same document with spaces, tabs and line breaks in varying places, also before the
    // colon. The results are compared as compact text, so one expectation fits them all.
    const QByteArray answers[] = {
        minified,
        "{\n    \"id\": 18446744073709551615,\n    \"owner\": {\n        \"id\": 8,\n        \"ids\": [\n            1\n"
        "        ]\n    },\n    \"list\": [\n        {\n            \"id\": 0\n        }\n    ]\n}\n",
        "{\r\n\t\"id\" : 18446744073709551615,\r\n\t\"owner\" : {\"id\" :  8, \"ids\" : [ 1 ] },\r\n\t\"list\" : [ { \"id\" :\r\n0 } ]\r\n}",
        "{ \"id\":\t18446744073709551615 , \"owner\":{ \"id\":\n\n8 ,\"ids\":[1]} , \"list\":[{\"id\"\n:\n0}] }",
    };
    for (const auto& answer : answers) {
        const auto json = Await(Probe->RequestObject(AnsweredWith(answer)));
        EXPECT_EQ(JsonText(json), R"({"id":"18446744073709551615","owner":{"id":"8","ids":[1]},"list":[{"id":"0"}]})")
            << answer.data();
    }
}

TEST_F(RequestPipelineTest, HostileAnswersAreReadInTimeProportionalToTheirLength)
{
    // Generous bounds for the sanitizers, which the quadratic code missed by far.
    QElapsedTimer timer;
    // Long runs of escaped quotes, in a closed and an unclosed text, many spaced ids, and many
    // names without a value. A scan that started over at each of them would take quadratic time.
    const QByteArray answers[] = {
        R"({"a":")" + QByteArray(R"(\")").repeated(100'000) + R"(","id":18446744073709551615})",
        R"({"a":")" + QByteArray(R"(\")").repeated(100'000),
        '[' + QByteArray(R"({"id" :  1},)").repeated(40'000) + R"({"id":1}])",
        QByteArray(R"("id":)").repeated(100'000),
    };
    for (const auto& answer : answers) {
        timer.start();
        // Some of these answers are valid objects and others are not. The outcome is ignored, as
        // only the time counts.
        FailureOf(Probe->RequestObject(AnsweredWith(answer)));
        EXPECT_LT(timer.elapsed(), 4000) << answer.left(40).data();
    }

    // Leading spaces are valid JSON, so it is the length, two bytes over the limit, that makes
    // this fail.
    Cloud.Api.Once("GET probe", Answer::Text(QByteArray(HttpClient::LargestText, ' ') + "{}"));
    EXPECT_THROW(Await(Probe->RequestObject(Probe->Query("GET", "probe"))), TransportException);
}

TEST_F(RequestPipelineTest, AFailureStatusCarriesTheCloudsMessage)
{
    const auto* unknown = "An unknown error has occurred";
    // A member error decides over message, even when it is empty or of the wrong kind, but null
    // counts as absent. Then comes the first text of the first field in errors, after the field's
    // name. Otherwise the first member is used if it is a text. Members keep the order of the
    // answer: sorted, a would come before reason and give A.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"message":"M","error":"E"})", "E"},
        {R"({"error":""})", ""},
        {R"({"message":"M","error":5})", unknown},
        {R"({"error":null,"errors":{"name":["is taken","x"],"email":["y"]}})", "name is taken"},
        {R"({"message":"M","errors":{}})", unknown},
        {R"({"errors":{"email":[]}})", unknown},
        {R"({"errors":{"email":"x"}})", unknown},
        {R"({"reason":"R","a":"A"})", "R"},
        {R"({"code":1,"a":"A"})", unknown},
        {R"(["E"])", unknown},
        {"<html>", unknown},
        {"", unknown},
    };
    for (const auto& [body, message] : cases)
        EXPECT_EQ(FailureOf<PevraApiException>(Probe->Request(AnsweredWith(body, 422))), message) << body.data();
    EXPECT_TRUE(Log.Contains("error ProbeService: GET to /clients_api/probe returns 422: <html>"));

    EXPECT_EQ(PevraApiException::FromBody(R"({"code":1})").Model(), (Json{{"code", 1}}));
    EXPECT_FALSE(PevraApiException::FromBody("[]").Model());
}

TEST_F(RequestPipelineTest, AnAnswerOfTheWrongKindIsAPlainFailure)
{
    for (const QByteArray body : {"", "[]", R"({"a":)"})
        EXPECT_EQ(FailureOf(Probe->RequestObject(AnsweredWith(body))), "Unable to parse JSON object: " + body);
    EXPECT_EQ(FailureOf(Probe->RequestArray(AnsweredWith("{}"))), "Unable to parse JSON array: {}");
    // A long answer is quoted in part.
    const auto deep = QByteArray(50'000, '[') + QByteArray(50'000, ']');
    // The array is well formed but nested 50,000 deep, and must end in an ordinary failure instead
    // of exhausting the stack.
    EXPECT_TRUE(FailureOf(Probe->RequestArray(AnsweredWith(deep))) ==
                "Unable to parse JSON array: " + deep.left(QuotedLength) + "… (100000 characters in all)");
}

TEST_F(RequestPipelineTest, MediaIsEveryByteWithItsType)
{
    // The length is given because the leading zero byte would otherwise end the text at once. The
    // other bytes are invalid UTF-8 and an id that the JSON path would rewrite.
    const QByteArray bytes("\0\xFF\"id\":1", 8);
    const auto media = Await(Probe->RequestMedia(AnsweredWith(bytes, 200, "video/mp4; codecs=avc1")));
    EXPECT_EQ(media.ContentType, "video/mp4; codecs=avc1");
    EXPECT_EQ(media.Stream, bytes);
    EXPECT_TRUE(Log.Contains("GET to /clients_api/probe returns video/mp4; codecs=avc1 media"));

    EXPECT_EQ(FailureOf(Probe->RequestMedia(AnsweredWith("x", 200, ""))), "The answer has no content type");
    EXPECT_EQ(FailureOf(Probe->RequestMedia(AnsweredWith("<html>", 502))), "Unable to parse JSON: <html>");
    EXPECT_EQ(FailureOf<PevraApiException>(Probe->RequestMedia(AnsweredWith(R"({"error":"Gone"})", 404))), "Gone");
    EXPECT_EQ(Log.Count("error ProbeService: GET to /clients_api/probe (RequestMedia) returns "), 1);
}

TEST_F(RequestPipelineTest, NoSecretReachesTheLogOrAFailuresMessage)
{
    QStringList messages;
    // The secret sits in a text that breaks off before its closing quote, in a complete object, in
    // a link within HTML, and in JSON escaped inside an error message.
    for (const QByteArray body : {R"({"authentication_token":"hush","porchlet_secret_key":"hush","password":"hush)",
                                  R"({"authentication_token":"hush"})", "<p>No route for /probe?auth_token=hush</p>",
                                  R"({"error":"Bad input {\"password\":\"hush\"}"})"}) {
        // None of the bodies is an array, so the request fails with status 200 as well.
        for (const int status : {200, 500})
            messages << FailureOf(Probe->RequestArray(AnsweredWith(body, status)));
        messages << FailureOf(Probe->RequestMedia(AnsweredWith(body, 500)));
    }
    // No member name gives the token away here, so it has to be recognised by its value.
    messages << FailureOf(Probe->Request(AnsweredWith(R"({"error":"hush/hush has expired"})", 401)));

    // A call that succeeded would add no failure text, and the next check would prove less than it
    // seems to.
    EXPECT_FALSE(messages.contains("(no failure)"));
    EXPECT_EQ((messages + Log.Lines()).filter("hush").join('\n'), "");
}

} // namespace
} // namespace Pevra::Testing
