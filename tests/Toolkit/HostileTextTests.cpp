/*
 * Feeds long, deep, cut-off and oddly quoted texts to the JSON parser, the masking of secrets and
 * the logger. Speed is checked in two ways: against a fixed bound in seconds, or by how the time
 * grows when the input is eight times as large. The masking tests compare tables of texts with
 * their masked forms; a secret without a telling name has to be registered with RememberSecret
 * before the text is masked or logged.
 */
#include "Pevra.Toolkit/Json.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Support/PevraTest.h"
#include "Support/TimeGrowth.h"

#include <QElapsedTimer>
#include <QUrl>

namespace Pevra::Testing {
namespace {

using namespace Qt::StringLiterals;

using HostileTextTest = PevraTest;

/// Seconds that `work` takes.
double Seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

QString Repeated(const char* piece, qsizetype bytes)
{
    // Integer division keeps whole pieces: 1'000'000 bytes of "{}," give 333'333 pieces, or
    // 999'999 characters. The count holds for ASCII pieces, where a byte is a character.
    return QString(piece).repeated(bytes / qsizetype(strlen(piece)));
}

// The bounds are generous for the sanitizers, and the quadratic code missed each of them by far.
TEST_F(HostileTextTest, JsonIsParsedInTimeProportionalToItsLength)
{
    // The texts that are not JSON fail at different points: the two made of openings pass the
    // depth of 100 near their start, while the last lacks just its end, so it has to be read
    // through before it can be refused.
    const struct
    {
        QString Text;
        bool IsJson;
        double Bound;
    } cases[] = {
        {'[' + Repeated("{},", 120'000) + "{}]", true, 0.5},
        {R"({"a":[)" + Repeated("{},", 1'000'000) + "{}]}", true, 5},
        {'[' + Repeated(R"({"id":"1","b":[1,2,{}]},)", 1'000'000) + "{}]", true, 5},
        {R"([")" + Repeated(R"(\"\\)", 1'000'000) + R"("])", true, 1},
        {Repeated("[", 1'000'000), false, 0.5},
        {Repeated("[{\"a\":", 1'000'000), false, 0.5},
        {'[' + Repeated("{},", 1'000'000), false, 5},
    };
    for (const auto& [text, isJson, bound] : cases) {
        std::optional<Json> json;
        EXPECT_LT(Seconds([&] { json = ParseJson(text); }), bound) << text.left(40).toStdString();
        EXPECT_EQ(json.has_value(), isJson) << text.left(40).toStdString();
    }
}

TEST_F(HostileTextTest, JsonIsReadInTimeProportionalToItsSizeWhateverItsShape)
{
    // Each member ends in a comma, so the closing piece adds a last one without it to keep the
    // object valid: two keys give {"k0":0,"k1":0,"end":0}.
    const auto members = [](const QString& format) {
        return NumberedPieces<QString>("{", format + ',', R"("end":0})");
    };
    const auto repeated = RepeatedPieces<QString>;
    // Each shape must be valid JSON at its size and at eight times that. The deep one therefore
    // repeats nests side by side rather than nesting further, which the limit of 100 levels would
    // refuse. In the long keys, arg fills both places of %1, so they differ at their start and at
    // their end, with 50 equal characters between.
    const std::vector<InputShape<QString>> shapes{
        {"many keys", members(R"("k%1":0)"), 1'000},
        {"long keys alike but for their ends", members(R"("%1)" + QString(50, 'k') + R"(%1":0)"), 300},
        {"one key again and again", repeated("{", R"("k":0,)", R"("k":1})"), 1'000},
        {"deep", repeated("[", "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]],", "0]"), 100},
        {"wide", repeated("[", "{},", "{}]"), 2'000},
        {"escapes", repeated(R"([")", R"(\u00e9\"\\)", R"("])"), 1'000},
    };
    ExpectTimeProportionalToSize<QString>(shapes, [](const QString& text) { ASSERT_TRUE(ParseJson(text)); });
}

TEST_F(HostileTextTest, AnObjectOfManyMembersKeepsTheirOrderAndFindsEach)
{
    // Every key once, in an order of their own.
    const auto key = [](int index) { return QString::number(index * 7919 % 1'000, 36).toStdString(); };
    QStringList members;
    // 7919 shares no factor with 1'000, so the remainders for 0 to 999 are all different and no
    // key comes twice. Index 1 gives 919, which is "pj" in base 36; index 5 gives 595, "gj".
    for (int index = 0; index < 1'000; ++index)
        members << QString(R"("%1":%2)").arg(QString::fromStdString(key(index))).arg(index);
    const auto text = '{' + members.join(',') + '}';
    auto object = *ParseJson(text);
    EXPECT_EQ(JsonText(object), text);

    // A key that comes again keeps its first place and takes its last value, in a large object as in a small one.
    EXPECT_EQ(JsonText(*ParseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
    // Dropping the closing brace lets a duplicate be appended: "gj", first at index 5 with the
    // value 5, comes again with "again". The size stays 1'000 and the sixth member has the new
    // value.
    const auto repeated = *ParseJson(text.chopped(1) + R"(,")" + QString::fromStdString(key(5)) + R"(":"again"})");
    EXPECT_EQ(repeated.size(), 1'000u);
    EXPECT_EQ(std::next(repeated.begin(), 5).value(), "again");

    // Taking out the first member moves the others up a place, so the lookups below check that
    // keys are still found after their positions have shifted.
    object.erase(key(0));
    object[key(0) + "new"] = true;
    EXPECT_FALSE(object.contains(key(0)));
    EXPECT_EQ((--object.end()).key(), key(0) + "new");
    for (int index = 1; index < 1'000; ++index)
        ASSERT_EQ(object.at(key(index)), index) << index;
}

TEST_F(HostileTextTest, JsonNestedDeeperThanAHundredIsRefused)
{
    const auto nested = [](int depth) { return QString("[").repeated(depth) + QString("]").repeated(depth); };
    EXPECT_TRUE(ParseJson(nested(100)));
    EXPECT_FALSE(ParseJson(nested(101)));
    // Brackets inside a string are text and add no depth, so 1'000 of them pass.
    EXPECT_TRUE(ParseJson(R"([")" + QString("[").repeated(1000) + R"("])"));
}

TEST_F(HostileTextTest, SecretsAreMaskedInEveryNotation)
{
    // Each pair is a text and what MaskSecrets must make of it. The value goes and what surrounds
    // it stays to the letter, spacing included. A number becomes a quoted "***", so that the text
    // is still JSON, while null stays and a list or an object becomes a bare ***. A value that is
    // cut off is masked to the end of the text. Names that merely resemble a secret's, such as
    // token_count, keep their values.
    const std::pair<QString, QString> cases[] = {
        {R"({"authentication_token": "a\"b","id":1})", R"({"authentication_token": "***","id":1})"},
        {R"({"porchlet_secret_key":12345,"token":null})", R"({"porchlet_secret_key":"***","token":null})"},
        {R"({"password":"cut of)", R"({"password":"***")"},
        {R"({"Password" :"a\\","b":"c"})", R"({"Password" :"***","b":"c"})"},
        {"dings?auth_token=abc&api_version=9", "dings?auth_token=***&api_version=9"},
        {"user[password]=a%2Cb&user[email]=x", "user[password]=***&user[email]=x"},
        {"card%5Bcvc%5D=123&card%5Bname%5D=A", "card%5Bcvc%5D=***&card%5Bname%5D=A"},
        {"<eap_password>a b</eap_password><password/>x", "<eap_password>***</eap_password><password/>x"},
        {R"(<secret_key kind="x">a<![CDATA[<b>]]>c</secret_key>)", R"(<secret_key kind="x">***</secret_key>)"},
        {R"(<password note="auth_token=t">y</password>)", R"(<password note="auth_token=***">***</password>)"},
        {"<token_password>a</token_password>", "<token_password>***</token_password>"},
        {R"({"token_count":3,"tokens":"t"})", R"({"token_count":3,"tokens":"t"})"},
        // JSON quoted inside JSON, and once more, with escaped quotes in the secrets.
        {R"({"body":"{\"password\":\"a\\\"b\",\"c\":1}"})", R"({"body":"{\"password\":\"***\",\"c\":1}"})"},
        {R"({"a":"{\"b\":\"{\\\"token\\\":\\\"x\\\\\\\"y\\\"}\"}"})",
         R"({"a":"{\"b\":\"{\\\"token\\\":\\\"***\\\"}\"}"})"},
        {R"({"a":"{\"password\":\"cut)", R"({"a":"{\"password\":\"***)"},
        // The payment token's field, and names that secrets go by elsewhere.
        {"credit_card[stripe_token_id]=tok_1A&credit_card[user_id]=5",
         "credit_card[stripe_token_id]=***&credit_card[user_id]=5"},
        {R"({"api_key":"k","client_secret":"s","passwd":"p","psk":"w","id":1})",
         R"({"api_key":"***","client_secret":"***","passwd":"***","psk":"***","id":1})"},
        // An element's text to its closing tag, whatever stands before it.
        {"<password><!---->S</password>", "<password>***</password>"},
        {"<password><?x y?>S</password><b>c</b>", "<password>***</password><b>c</b>"},
        {"<psk><b>S</b>T</psk>", "<psk>***</psk>"},
        {"<psk><psk>S</psk>T</psk>", "<psk>***</psk>"},
        {"<password><![CDATA[</password>]]>S</password>", "<password>***</password>"},
        {"<password><b>S", "<password>***"},
        // Forms of other notations, and values that are not single strings.
        {R"({"e":"sent Bearer ab.c-d_e~f+g/h= to x"})", R"({"e":"sent Bearer *** to x"})"},
        {R"({"e":"header X-Auth-Token: abc123 refused"})", R"({"e":"header X-Auth-Token: *** refused"})"},
        {R"({"authentication_tok\u0065n":"S","b":"c"})", R"({"authentication_tok\u0065n":"***","b":"c"})"},
        {"password = v and", "password = *** and"},
        {"cvc=Bearer abc1 x", "cvc=*** *** x"},
        {"{'password': 'v\\'w', 'a': 1}", "{'password': '***', 'a': 1}"},
        {R"({"token":["a","b]"],"c":1,"password":{"d":{"e":"}"}},"f":2})",
         R"({"token":***,"c":1,"password":***,"f":2})"},
        {R"({"a":"{\"token\":[\"x]\"],\"c\":1}"})", R"({"a":"{\"token\":***,\"c\":1}"})"},
        {R"(<wifi password="v w" ssid="n"/>)", R"(<wifi password="***" ssid="n"/>)"},
        {R"({"xml":"<a password=\"v w\"/>"})", R"({"xml":"<a password=\"***\"/>"})"},
        {"data=%7B%22password%22%3A%22S%20T%22%7D", "data=%7B%22password%22%3A%22***%22%7D"},
        {"<password><?x </password>?>S</password>", "<password>***</password>"},
        {R"({"e":"header X-Api-Key: abc123 refused"})", R"({"e":"header X-Api-Key: *** refused"})"},
        {R"({"stripeTokenId":"t","passwordConfirmation":"p","authorization-code":"c","secret-key":"k","id":1})",
         R"({"stripeTokenId":"***","passwordConfirmation":"***","authorization-code":"***","secret-key":"***","id":1})"},
        {"next=%252Fx%253Fpassword%253DS%2526a%253D1", "next=%252Fx%253Fpassword%253D***%2526a%253D1"},
        {R"({"password"=>"S", :api_key => 'k', "id"=>1})", R"({"password"=>"***", :api_key => '***', "id"=>1})"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskSecrets(text), masked) << text.toStdString();
}

TEST_F(HostileTextTest, ARememberedSecretIsMaskedWhereverAndHoweverItIsQuoted)
{
    RememberSecret("one,two \"3\"");
    RememberSecret("abc");
    RememberSecret("4242 4242 4242 4242");
    RememberSecret(u"p&ss/w\u00f6rd'<x>"_s);
    RememberSecret("tok/abc+def==");
    // In the case that holds %4242, decoding reads %42 as B and leaves 42 of the first group, so a
    // search of the decoded text alone would miss the number.
    const std::pair<QString, QString> cases[] = {
        {R"({"error":"Password one,two \"3\" is too common"})", R"({"error":"Password *** is too common"})"},
        {"Password one,two \"3\" is too common", "Password *** is too common"},
        {R"({"a":"{\"e\":\"one,two \\\"3\\\"\"}"})", R"({"a":"{\"e\":\"***\"}"})"},
        {"q=one%2Ctwo%20%223%22&r=one%2Ctwo+%223%22", "q=***&r=***"},
        {"<e>one,two &quot;3&quot;</e>", "<e>***</e>"},
        // What precedes begins an escape with the first digits, which a decoding reads as one character.
        {"number=%4242%204242%204242%204242", "number=%***"},
        {"abc is too short to be masked", "abc is too short to be masked"},
        // As servers escape them: every character as \\u, slashes, HTML's entities, lower-case percent, lines.
        {R"({"error":"Password p\u0026ss\/w\u00F6rd\u0027\u003cx\u003e is too common"})",
         R"({"error":"Password *** is too common"})"},
        {R"({"a":"{\"e\":\"p\\u0026ss\\/w\u00f6rd'<x>\"}"})", R"({"a":"{\"e\":\"***\"}"})"},
        {u"<p>p&amp;ss/w\u00f6rd&#39;&lt;x&gt; or p&amp;ss&#x2F;w&#246;rd&#x27;&lt;x&gt;</p>"_s, "<p>*** or ***</p>"},
        {"q=p%26ss%2fw%c3%b6rd%27%3cx%3e&t=tok%2fabc%2bdef%3d%3d&u=tok%2Fabc+def%3D%3D", "q=***&t=***&u=***"},
        {R"({"e":"Bearer tok\/abc+def== refused"})", R"({"e":"Bearer *** refused"})"},
        {"Password one,two \"\r\n3\" is too common", "Password *** is too common"},
        {R"({"e":"p\u0026amp;ss\/w\u00f6rd&#39;&lt;x&gt;"})", R"({"e":"***"})"},
        // Where a secret's name ends its value too early, the remembered value is masked whole.
        {R"({"password":"one,two "3""})", R"({"password":"***"})"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskSecrets(text), masked) << text.toStdString();
}

TEST_F(HostileTextTest, AHugeLineIsLoggedInPartAndTheSecretThatTheCutDividesIsMaskedWhole)
{
    RememberSecret("cut-secret-4711");
    // Leaves 6 characters before QuotedLength, so a cut there would keep "cut-se" and put the
    // other 9 characters of the secret beyond it, where a search of the kept part alone couldn't
    // recognize it.
    const auto before = QString("x").repeated(QuotedLength - 6);
    const QString cases[] = {
        before + "cut-secret-4711 and the rest",
        // Broken over more lines, or more escaped line breaks, than a margin past the cut could take in.
        before + "cut-" + QString("\r\n").repeated(100'000) + "secret-4711",
        before + "cut-" + QString(R"(\u000a)").repeated(100'000) + "secret-4711",
    };
    // Escaped so long that the margin past the cut ends inside one of its escapes: for JSON, or for a query in lower
    // case, where one character takes several.
    const auto jsonSecret = "cut-" + QString("z").repeated(60),
               querySecret = u"cut-x"_s + QString(u'\u00f6').repeated(60);
    RememberSecret(jsonSecret);
    RememberSecret(querySecret);
    QString inJson;
    for (const auto c : jsonSecret)
        inJson += u"\\u00"_s + QString::number(c.unicode(), 16);
    for (const auto& written : {inJson, QString::fromLatin1(QUrl::toPercentEncoding(querySecret).toLower())}) {
        // The written secret starts 60 characters before QuotedLength, so 10 of its 64 JSON
        // escapes fit before that length. Its first 24 characters, which spell "cut-" in JSON,
        // must be gone: finding them would mean that the divided secret was shown.
        const auto masked = MaskedBeginning(QString("x").repeated(QuotedLength - 60) + written);
        EXPECT_FALSE(masked.contains(written.left(24))) << masked.right(70).toStdString();
    }

    for (const auto& text : cases) {
        // The first copy alone is longer than QuotedLength, so the cut falls inside it; the suffix
        // must still count all four.
        Logger("Answer").Info("{0}", text.repeated(4));
        const auto line = Log.Lines().last();
        // The extra 100 leaves room for the level, the logger's name and the suffix.
        EXPECT_LT(line.size(), QuotedLength + 100);
        EXPECT_TRUE(line.contains(before.left(1000)));
        EXPECT_FALSE(line.contains("cut-")) << line.right(60).toStdString();
        EXPECT_TRUE(line.endsWith(Format("… ({0} characters in all)", text.size() * 4)));
    }
}

TEST_F(HostileTextTest, MaskingTakesTimeProportionalToTheText)
{
    const auto password = QString("p").repeated(100'000);
    // Apart from the first, these pile up openings, names or escapes that a search could follow to
    // the end each time. "<password " fills 2'000'000 characters with 200'000 unclosed tags;
    // scanning from each to the end would touch some 200 billion characters, far too many for 3
    // seconds.
    const QString cases[] = {
        "<network><password>" + password + "</password></network>",
        "<password>" + Repeated("<![CDATA[x]]>", 2'000'000) + "</password>",
        '<' + Repeated("password", 2'000'000) + '>',
        Repeated("<password ", 2'000'000),
        Repeated(R"("token":)", 2'000'000),
        Repeated(R"(\\\\\"token\"  :  )", 2'000'000),
        R"({"password":")" + Repeated(R"(\"\\)", 2'000'000),
        Repeated("token=", 2'000'000),
    };
    for (const auto& text : cases) {
        QString masked;
        EXPECT_LT(Seconds([&] { masked = MaskSecrets(text); }), 3) << text.left(40).toStdString();
        // Matters for the first text, whose value is a run of p; the others have no two p in a
        // row, so for them it holds by itself.
        EXPECT_FALSE(masked.contains("ppppp")) << text.left(40).toStdString();
    }
}

} // namespace
} // namespace Pevra::Testing
