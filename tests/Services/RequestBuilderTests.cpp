/*
 * Checks the text that request helpers produce: form bodies, headers, file extensions and the
 * statistics of a call. The fixture sets an Austrian German default locale, so a number formatted
 * by locale would show a comma, and the language header is expected to be de. Expected results are
 * written out in full, which also fixes the order of fields.
 */
#include "Pevra.Services/Extensions/HttpRequestMessageExtensions.h"
#include "Pevra.Services/Extensions/MediaExtensions.h"
#include "Pevra.Services/Extensions/StatisticsExtensions.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

/// Runs in a language that writes a decimal comma.
class RequestBuilderTest : public testing::Test
{
protected:
    RequestBuilderTest() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria)); }
    ~RequestBuilderTest() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(RequestBuilderTest, AFormKeepsCommasInTextsAndPointsInNumbers)
{
    const auto request = WithContent({}, {{"porchlet[description]", "Front door, left"},
                                          {"latitude", 1.5},
                                          {"none", std::optional<int>()},
                                          {"odd", "é&=+~'-_.!*(){}"}});

    // Brackets in a name stay as they are, while braces and the tilde in a value are escaped. An
    // absent value still leaves its name in the form.
    EXPECT_EQ(request.Body, "porchlet[description]=Front+door%2C+left&latitude=1.5&none="
                            "&odd=%C3%A9%26%3D%2B%7E%27-_.!*()%7B%7D");
    EXPECT_EQ(request.Headers, (HttpHeaders{{"X-API-LANG", "de"},
                                            {"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}}));
}

TEST_F(RequestBuilderTest, CredentialsGoIntoHeadersAsTheyAre)
{
    // The Base64 text decodes to é:p:q in UTF-8, so the password's own colon is kept.
    EXPECT_EQ(WithBasicAuthentication({}, "é", "p:q").Headers, (HttpHeaders{{"Authorization", "Basic w6k6cDpx"}}));
    EXPECT_EQ(
        WithHeaderAuthorization({}, {.Email = "a+b@c", .AuthenticationToken = "t/="}, "3").Headers,
        (HttpHeaders{{"X-API-EMAIL", "a+b@c"}, {"X-API-TOKEN", "t/="}, {"X-API-VERSION", "3"}, {"X-API-LANG", "de"}}));
}

TEST_F(RequestBuilderTest, AnExtensionDropsTheContentTypesParameters)
{
    EXPECT_EQ(Extension({"video/mp4"}), ".mp4");
    // The parameters must be cut off before the slash is looked for, as the quoted codecs value
    // contains a slash too.
    EXPECT_EQ(Extension({R"(video/mp4 ; codecs="a/b")"}), ".mp4");
    EXPECT_EQ(Extension({"mp4"}), ".mp4");
}

TEST_F(RequestBuilderTest, ACallsReportHasEveryFieldInItsPlace)
{
    const auto at = [](qint64 milliseconds) { return QDateTime::fromMSecsSinceEpoch(milliseconds); };
    // Times are sent in whole seconds with halves going to the even one: 1462096801.5 gives
    // 1462096802 and 1462096804.5 gives 1462096804. A time before the epoch and one that was not
    // set both give 0. The four numbers of a bandwidth are audio in, audio out, video in and video
    // out.
    const Statistics statistics{
        .AppOpenTime = at(1'462'096'801'500),
        .SipConnectionTime = at(1'462'096'804'500),
        .HangupTime = at(-5000),
        .HangUpReason = "local",
        .HangUpCode = "Call ended",
        .Quality = 4.1f,
        .AverageBandwidth = {1, 2, 3, 1234.56789f},
        .MinimumBandwidth = {0, 6, 7, 8},
        .MaximumBandwidth = {9, 10, 11, 12},
    };
    QStringList expected{
        "app_open_time]=1462096802",
        "sip_connection_time]=1462096804",
        "answer_click_time]=0",
        "error]=",
        "hang_up_time]=0",
        "hang_up_reason]=local",
        "hang_up_code]=Call+ended",
        "quality]=4.1",
        "always_wifi]=0",
        "avg_bandwith_audio_in]=1",
        "avg_bandwith_audio_out]=2",
        "avg_bandwith_video_in]=3",
        "avg_bandwith_video_out]=1234.568",
        "min_bandwith_audio_in]=0",
        "min_bandwith_audio_out]=6",
        "min_bandwith_video_in]=7",
        "min_bandwith_video_out]=8",
        "max_bandwith_audio_in]=9",
        "max_bandwith_audio_out]=10",
        "max_bandwith_video_in]=11",
        "max_bandwith_video_out]=12",
    };
    // The names in the list bring only their closing bracket, and the opening one comes from this
    // prefix.
    for (auto& field : expected)
        field.prepend("[connection][client_device_metadata][");
    EXPECT_EQ(FormText(ToDataTransferObject(statistics)), expected.join('&'));
}

} // namespace
} // namespace Pevra::Testing
