/*
 * Calls the partner and alarm services without a screen and compares the requests that reach the
 * sandbox with the exact text expected. The fixture obtains both services before its constructor
 * body signs in, so they have to pick up the session later. Refused changes to a partner throw,
 * whereas reading the list and the direct alarm commands return normally after a failure.
 */
#include "Pevra.Contracts/IAdtService.h"
#include "Pevra.Contracts/IPevraPlusService.h"
#include "Support/CloudTest.h"

namespace Pevra::Testing {
namespace {

class PartnerServiceTest : public CloudTest
{
protected:
    PartnerServiceTest() { SignIn(); }

    std::shared_ptr<IPevraPlusService> Partners = Get<IPevraPlusService>();
    std::shared_ptr<IAdtService> Alarm = Get<IAdtService>();
};

TEST_F(PartnerServiceTest, ChangesAreFormsThatFailWhenRefused)
{
    Cloud.Api.Always("*", Answer::Error(422, "No"));
    const auto refused = [this](Task<> change) {
        EXPECT_EQ(FailureOf(std::move(change)), "No");
        return LastSent(Cloud.Api).remove("/clients_api/pevra_plus/");
    };
    // In what LastSent returns, a space separates the address from a form's body and a question
    // mark begins a query, so the leading space says that the session travels in the body.
    const QString session = " auth_token=T&api_version=9";
    const QString location = session + "&integration[metadata][location_id]=";
    // The code's own percent sign is encoded again, a%2F becoming a%252F, so that decoding gives
    // back what was passed in. The slash in 7/8 likewise becomes %2F, or it would split the path.
    EXPECT_EQ(refused(Partners->AuthorizePartner("7", "a%2F")),
              "POST partners/7/authorization" + session + "&authorization_code=a%252F");
    EXPECT_EQ(refused(Partners->UnAuthorizePartner("7/8")), "DELETE partners/7%2F8/authorization" + session);
    EXPECT_EQ(refused(Partners->IntegrateDevice("7", "42")), "POST devices/42/partners/7/integration" + location);
    EXPECT_EQ(refused(Partners->RemoveDeviceIntegration("7", "42")),
              "DELETE devices/42/partners/7/integration" + location);
    EXPECT_EQ(refused(Partners->IntegrateAllDevices("7")), "POST devices/partners/7/integration" + location);
    EXPECT_EQ(refused(Partners->RemoveAllDeviceIntegration("7")), "DELETE devices/partners/7/integration" + location);
    EXPECT_TRUE(Log.Contains("Exception turning on AuthorizePartner call"));
}

TEST_F(PartnerServiceTest, ARefusalThatQuotesTheCodeKeepsItOutOfTheLog)
{
    Cloud.Api.Once("*", Answer::Error(422, "c0de-7f3a= has expired"));
    EXPECT_EQ(FailureOf(Partners->AuthorizePartner("7", "c0de-7f3a=")), "*** has expired");
    EXPECT_FALSE(Log.Contains("c0de-7f3a"));
}

TEST_F(PartnerServiceTest, ReadsAPartnerAndTellsAnUnknownOneFromAnUnreadableList)
{
    // The id is 2^53 + 1, which a double cannot hold and would round to an even neighbour, so it
    // has to be read as an integer. The device's 5000000000 does not fit 32 bits either.
    Cloud.Api.Always("*", Answer::Text(R"([{"id":9007199254740993,"authorized":"true","app_uri":{"windows":"a://b"},
        "store_uri":[{},{"windows":"late"}],"slides_url":[{"position":2},{"position":1}],
        "integrated_devices":[{"id":5000000000}]}])"));
    const auto partner = Await(Partners->GetPartner("9007199254740993")).value();
    EXPECT_TRUE(partner.IsAuthorized);
    EXPECT_EQ(partner.AppUri + '|' + partner.StoreUri, "a://b|");
    EXPECT_EQ(partner.Slides.at(0).Position, 2);
    EXPECT_EQ(partner.IntegratedDevices.at(0).Id, 5'000'000'000);
    EXPECT_FALSE(Await(Partners->GetPartner("7")));

    Cloud.Api.Always("*", Answer::Close());
    // An unreadable list gives a partner with id 0, while an id missing from a readable list gives
    // no partner, so a caller can tell the two apart.
    EXPECT_EQ(Await(Partners->GetPartner("7")).value().Id, 0);
    EXPECT_TRUE(Await(Partners->GetPartners()).empty());
}

TEST_F(PartnerServiceTest, EachRunOfACommandHasItsOwnOutcome)
{
    auto lock = Alarm->PopulateApiCommands({}, "12").at(5).RelatedCommands.at(0);
    const std::tuple<Answer, bool, bool> runs[] = {
        {Answer::Text(R"({"a":false,"b":true})"), true, false},
        {Answer::Text(R"({"a":false})"), false, false},
        {Answer::Text(R"({"a":true,"b":"true"})"), false, true},
        {Answer::Text("{}"), false, false},
        {Answer::Error(500), false, true},
    };
    // The command returned by one run is handed to the next, so both flags have to be set afresh.
    // One true among booleans is success, false alone or no value is neither, and a value that is
    // not a boolean is an error.
    for (const auto& [answer, isSuccess, isError] : runs) {
        Cloud.Api.Once("*", answer);
        lock = Await(Alarm->ApiCommand(lock));
        EXPECT_EQ(std::pair(lock.CommandSuccess, lock.CommandError), std::pair(isSuccess, isError))
            << answer.Body.data();
    }
    EXPECT_EQ(LastSent(Cloud.Api), "POST /clients_api/pevra_plus/adt_pulse/lock?ding_id=12&auth_token=T&api_version=9");
}

TEST_F(PartnerServiceTest, DirectCommandsNeverFail)
{
    Await(Alarm->ArmSystem("12"));
    EXPECT_EQ(LastSent(Cloud.Api),
              "POST /clients_api/pevra_plus/adt_pulse/system auth_token=T&api_version=9&ding_id=12");
    EXPECT_TRUE(Log.Contains("Exception on ArmSystem ADT call"));
    EXPECT_FALSE(Await(Alarm->GetLightStatus("12")));
    EXPECT_EQ(LastSent(Cloud.Api), "GET /clients_api/pevra_plus/adt_pulse/light?auth_token=T&api_version=9&ding_id=12");
}

} // namespace
} // namespace Pevra::Testing
