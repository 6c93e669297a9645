#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Services/SessionService.h"
#include "Support/CloudTest.h"

namespace Pevra::Testing {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

const std::string MetadataForm =
    R"(device\[metadata]\[device_model]=[^&]*&device\[metadata]\[device_name]=[^&]+&device\[metadata]\[resolution]=)"
    R"(&device\[metadata]\[app_version]=[0-9]+\.[0-9]+\.[0-9]+)"
    R"(&device\[metadata]\[app_instalation_date]=0001-01-01\+00%3A00%3A00Z&device\[metadata]\[manufacturer]=[^&]*)"
    R"(&device\[metadata]\[device_type]=desktop&device\[metadata]\[architecture]=[^&]+)"
    R"(&device\[metadata]\[language]=[a-z]{2})";
const std::string HardwareId = "([0-9A-F]{2}-)+[0-9A-F]{2}";

class SessionServiceTest : public CloudTest
{
protected:
    SessionServiceTest()
    {
        QObject::connect(Session.get(), &ISessionService::OnLogin, &_listener,
                         [this](const Profile& profile) { Events << "login " + profile.FirstName; });
        QObject::connect(Session.get(), &ISessionService::OnLogout, &_listener, [this] { Events << "logout"; });
    }

    Profile LogIn() { return Await(Session->Login("demo@pevra.example", "open-sesame")); }
    /// The service as a new run finds it.
    std::shared_ptr<SessionService> NextRun() { return Get<SessionService>(); }
    QByteArray Stored() const { return Files::Read(Home.filePath("config/pevra/PevraLabs/Session")).value_or(""); }

    const std::shared_ptr<ISessionService> Session = Get<ISessionService>();
    QStringList Events;

private:
    QObject _listener;
};

TEST_F(SessionServiceTest, LoginDescribesTheDeviceAndStoresTheProfileWithoutItsToken)
{

    Demo.Features = {
        {"subscriptions_enabled", true}, {"hwb_enabled", 1}, {"nw_enabled", "true"}, {"enable_vod", nullptr}};

    const auto token = LogIn().AuthenticationToken;

    const auto request = Cloud.Api.LastRequest("POST session");
    EXPECT_EQ(request.Target, "/clients_api/session");
    EXPECT_EQ(request.Header("Authorization"), "Basic ZGVtb0BwZXZyYS5leGFtcGxlOm9wZW4tc2VzYW1l");
    EXPECT_THAT(request.Body.toStdString(),
                MatchesRegex(MetadataForm + R"(&device\[os]=windows&device\[hardware_id]=)" + HardwareId +
                             R"(&device\[app_brand]=pevra)"));
    EXPECT_EQ(Stored(), R"({"Id":1001,"Email":"demo@pevra.example","FirstName":"Dana","LastName":"Rivers",)"
                        R"("AuthenticationToken":null,"SubscriptionsEnabled":true,"MountoCamEnabled":false,)"
                        R"("Hwb_v1Enabled":true,"VodEnabled":false,"NwEnabled":true,"PevraPlusEnabled":false})");
    EXPECT_EQ(token, Demo.Tokens.back());
    EXPECT_EQ(Get<ISessionService>()->Profile()->AuthenticationToken, token);
    EXPECT_THAT(Events, ElementsAre("login Dana"));
    EXPECT_FALSE(Log.Contains(token));
}

TEST_F(SessionServiceTest, AnAccountWithACommaInItsPasswordCanSignIn)
{
    const auto profile = Await(Session->CreateAccount("Zoë", "Ng, Jr", "z@x.example", "one,two,3", "one,two,3"));

    EXPECT_THAT(Cloud.Api.LastRequest("POST users").Body.toStdString(),
                MatchesRegex(MetadataForm + "&hardware_id=" + HardwareId + "&app_brand=pevra&os=windows" +
                             R"(&user\[email]=z%40x\.example&user\[first_name]=Zo%C3%AB&user\[last_name]=Ng%2C\+Jr)"
                             R"(&user\[password]=one%2Ctwo%2C3&user\[password_confirmation]=one%2Ctwo%2C3)"));
    EXPECT_EQ(Await(Session->Login("z@x.example", "one,two,3")).Id, profile.Id);
    EXPECT_THAT(Events, ElementsAre("login Zoë", "login Zoë"));
}

TEST_F(SessionServiceTest, ARefusalThatQuotesThePasswordIsNeitherLoggedNorShownAsItStands)
{
    const auto refusal = Answer::Text(R"({"error":"Password one,two \"3\" is too common"})", 422);
    Cloud.Api.Once("POST users", refusal);
    Cloud.Api.Once("POST session", refusal);
    QStringList messages{FailureOf<PevraApiException>(
        Session->CreateAccount("Zoë", "Ng", "z@x.example", R"(one,two "3")", R"(one,two "3")"))};
    messages << FailureOf<PevraApiException>(Session->Login("z@x.example", R"(one,two "3")"));

    EXPECT_EQ(messages, QStringList(2, "Password *** is too common"));
    EXPECT_EQ(Log.Lines().filter("one,two").join('\n'), "");
}

TEST_F(SessionServiceTest, AFailedLoginChangesNothing)
{
    const auto token = LogIn().AuthenticationToken;
    EXPECT_EQ(FailureOf<PevraApiException>(Session->Login("noor@pevra.example", "wrong")),
              "Invalid e-mail or password.");
    for (const auto& answer : {Answer::Text(R"({"profile":[]})"), Answer::Text(R"({"profile":{"id":"x"}})"),
                               Answer::CutOff(Answer::Text(R"({"profile":{}})")), Answer::Close()}) {
        Cloud.Api.Once("POST session", answer);
        EXPECT_THROW(LogIn(), Exception);
    }
    EXPECT_EQ(Cloud.Api.Count("POST session"), 6);
    EXPECT_EQ(Session->Profile()->AuthenticationToken, token);
    EXPECT_THAT(Events, ElementsAre("login Dana"));
}

TEST_F(SessionServiceTest, TheTokenIsCheckedUntilTheCloudHasAcceptedIt)
{
    Await(Session->ValidateAuthKey());
    const auto token = LogIn().AuthenticationToken;
    Await(Session->ValidateAuthKey());
    EXPECT_EQ(Cloud.Api.Count("GET profile"), 0);

    const auto session = NextRun();
    Cloud.Api.Once("GET profile", Answer::CutOff(Answer::Error(401)));
    for (int check = 0; check < 3; ++check)
        Await(session->ValidateAuthKey());

    EXPECT_EQ(Cloud.Api.Count("GET profile"), 2);
    EXPECT_EQ(Cloud.Api.LastRequest().Target, "/clients_api/profile?auth_token=" + token + "&api_version=9");
    EXPECT_EQ(Log.Count("Validate auth token failed -- assumed due to lack of internet connection"), 1);
    EXPECT_EQ(Log.Count("info SessionService: Auth Token Valid"), 1);
    EXPECT_TRUE(session->IsLoggedIn());
}

TEST_F(SessionServiceTest, AnyFailureStatusOfTheCheckEndsTheSessionThatWasCheckedAndNoOther)
{
    LogIn();
    Cloud.Api.Once("GET profile", Answer::Hang());
    auto slowCheck = NextRun()->ValidateAuthKey();
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("GET profile") == 1; }));
    LogIn();
    Cloud.Api.Release("*", Answer::Error(401));
    Await(std::move(slowCheck));
    EXPECT_TRUE(Session->IsLoggedIn());

    Cloud.Api.Once("GET profile", Answer::Error(503));
    Await(NextRun()->ValidateAuthKey());
    EXPECT_FALSE(Session->IsLoggedIn());
    EXPECT_EQ(Log.Count("info SessionService: Auth Token apparently expired"), 2);
}

TEST_F(SessionServiceTest, LogoutEndsTheSessionAtOnceWhateverTheCloudSays)
{
    const auto token = LogIn().AuthenticationToken;
    auto logout = Session->Logout();
    EXPECT_FALSE(Session->IsLoggedIn());
    Await(std::move(logout));
    EXPECT_EQ(Cloud.Api.LastRequest("DELETE logout").Body, "auth_token=" + token.toUtf8() + "&api_version=9");

    LogIn();
    Cloud.Api.Once("DELETE logout", Answer::Close());
    Await(Session->Logout());
    EXPECT_TRUE(Log.Contains("info SessionService: Exception on logout -- ignoring"));

    Await(Session->Logout());
    EXPECT_TRUE(Log.Contains("error SessionService: Exception on logout -- ignoring"));
    EXPECT_EQ(Cloud.Api.Count("DELETE logout"), 2);
    EXPECT_THAT(Events, ElementsAre("login Dana", "logout", "login Dana", "logout"));
}

TEST_F(SessionServiceTest, AStoredProfileIsReadLenientlyButMustBeARecord)
{
    Get<IConfigurationService>()->Set("Session", {{"id", 5}, {"authenticationtoken", "plain"}, {"Other", 1}});
    EXPECT_EQ(Session->Profile()->Id, 5);
    EXPECT_EQ(Session->Profile()->AuthenticationToken, "plain");

    Get<IConfigurationService>()->Set("Session", "text");
    EXPECT_FALSE(Session->IsLoggedIn());
}

TEST_F(SessionServiceTest, TheDevicesDescriptionFollowsItsFormItsWindowAndTheSettings)
{
    const auto hardware = Get<IUserHardwareService>();
    const auto before = Await(hardware->Metadata());
    QWindow window;
    window.resize(411, 683);
    ApplicationView::Current().Attach(&window);
    Get<IConfigurationService>()->SetBoolean("MasqueradeAsIos", true);
    Get<IAppMetadataService>()->StartTime(QDateTime::fromString("2016-05-01T01:02:03.9+02:00", Qt::ISODateWithMs));

    const auto after = Await(hardware->Metadata());
    EXPECT_EQ(after.OS + ' ' + after.Resolution + ' ' + after.AppInstallationDate, "ios 411x683 2016-04-30 23:02:03Z");
    EXPECT_EQ(after.HardwareId, before.HardwareId);
    const auto machineId = QString(after.HardwareId).remove('-').toLower().toUtf8();
    EXPECT_FALSE(Files::Read("/etc/machine-id").value_or("").contains(machineId));

    auto deployment = Deployment::Current();
    for (const QString form : {"desktop", "tablet", "phone"}) {
        deployment.FormFactor = form;
        Deployment::Install(deployment);
        EXPECT_EQ(Await(hardware->Metadata()).DeviceType, form);
        EXPECT_EQ(hardware->IsTablet(), form == "tablet");
        EXPECT_EQ(hardware->EnableSpeakerphoneIfAvailable(), form == "phone");
    }
}

} // namespace
} // namespace Pevra::Testing
