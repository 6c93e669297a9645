/*
 * Pins down how the JSON readers turn a member into a value, and when they fail, fall back to zero
 * or report absence. ExpectReads wraps a JSON text as the member m, runs one reader on it and
 * compares the result as text, so one table covers valid, odd and failing input alike. An empty
 * expected text stands for an absent value or an empty string.
 */
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

/// Each case is a member's JSON text and what the reader makes of it.
template <typename Reader>
void ExpectReads(Reader reader, std::initializer_list<std::pair<const char*, const char*>> cases)
{
    for (const auto& [member, expected] : cases) {
        QString result;
        try {
            result = ToText(reader(Json{{"m", Json::parse(member)}}, "m"));
        } catch (const Exception&) {
            // An exception becomes an ordinary expected value, so failing and succeeding cases
            // share a table.
            result = "fails";
        }
        EXPECT_EQ(result, expected) << member;
    }
}

TEST(JsonReadersTest, IntegersComeFromNumbersAndDigitsAndNeverWrap)
{
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Numbers beyond the range of
    // int fail instead of wrapping. Texts may have spaces and a sign but no fraction or separator,
    // and values of another kind give 0.
    ExpectReads(Read::Int, {{"2.5", "2"},
                            {"3.5", "4"},
                            {"3000000000", "fails"},
                            {"1e300", "fails"},
                            {R"(" +7 ")", "7"},
                            {R"("-7")", "-7"},
                            {R"("12.0")", "fails"},
                            {R"("")", "fails"},
                            {R"("1,000")", "fails"},
                            {"true", "0"},
                            {"null", "0"},
                            {"[1]", "0"}});
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through double would
    // end in 2. The last case is one above the largest signed 64-bit value.
    ExpectReads(Read::Long, {{R"("9007199254740993")", "9007199254740993"},
                             {"9007199254740993", "9007199254740993"},
                             {"9223372036854775808", "fails"}});
    ExpectReads(Read::ULong, {{R"("18446744073709551615")", "18446744073709551615"},
                              {R"("18446744073709551616")", "fails"},
                              {R"("-1")", "fails"},
                              {"-0.4", "0"}});
}

TEST(JsonReadersTest, FractionsHaveAPointInEveryLocale)
{
    // German writes a decimal comma, so a reader that followed the default locale would misread
    // these texts.
    QLocale::setDefault(QLocale(QLocale::German));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    ExpectReads(Read::Double, {{R"(" -52.125 ")", "-52.125"},
                               {R"("1e2")", "100"},
                               {"0.25", "0.25"},
                               {R"("abc")", "0"},
                               {R"("nan")", "0"},
                               {"true", "0"}});
    // Unlike Double, which makes 0 of a text it cannot read, Decimal refuses even a numeric text.
    ExpectReads(Read::Decimal, {{"0.30000000000000004", "0.3"}, {"null", "0"}, {R"("3")", "fails"}});
}

TEST(JsonReadersTest, BooleansAndTextsAreAbsentWhenOfAnotherKind)
{
    // A number is not simply tested against zero: 0.5 is true but -3 is false.
    ExpectReads(Read::NullableBool, {{R"("TRUE")", "true"},
                                     {R"(" false ")", "false"},
                                     {R"("1")", ""},
                                     {"0.5", "true"},
                                     {"-3", "false"},
                                     {"false", "false"},
                                     {"{}", ""}});
    ExpectReads(Read::String, {{"42", ""}, {R"("é")", "é"}});
    EXPECT_EQ(Read::String(Json::array({"m"}), "m"), "");
    EXPECT_THROW(Read::Array(Json{{"m", Json::object()}}, "m"), Exception);
}

TEST(JsonReadersTest, DatesComeFromTextsOnlyAndAreLocal)
{
    // Converting to UTC keeps the expected texts independent of the machine's time zone.
    const auto inUtc = [](const Json& object, Read::Key key) {
        return Read::Timestamp(object, key).toUTC().toString("yyyy-MM-dd HH:mm:ss.zzz");
    };
    ExpectReads(inUtc, {{R"("2016-05-01T10:00:00Z")", "2016-05-01 10:00:00.000"},
                        {R"("2016-05-01T10:00:00.1230000+02:00")", "2016-05-01 08:00:00.123"},
                        {R"("2016-05-01 10:00:00 UTC")", "2016-05-01 10:00:00.000"},
                        {R"("2016-05-01 10:00:00 -0700")", "2016-05-01 17:00:00.000"},
                        {R"("Sun, 01 May 2016 10:00:00 GMT")", "2016-05-01 10:00:00.000"},
                        {R"("yesterday")", ""},
                        {"1462096800", ""}});
    // The conversion above would hide a wrong time spec, so it is checked separately.
    EXPECT_EQ(Read::Timestamp(Json{{"m", "2016-05-01T10:00:00Z"}}, "m").timeSpec(), Qt::LocalTime);
}

} // namespace
} // namespace Pevra::Testing
