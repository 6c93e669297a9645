#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using LoggerTest = PevraTest;

TEST_F(LoggerTest, SecretsAreMaskedInEveryNotation)
{
    const std::pair<QString, QString> cases[] = {
        {R"({"authentication_token": "a\"b","id":1})", R"({"authentication_token": "***","id":1})"},
        {R"({"porchlet_secret_key":12345,"token":null})", R"({"porchlet_secret_key":"***","token":null})"},
        {R"({"password":"cut of)", R"({"password":"***")"},
        {"dings?auth_token=abc&api_version=9", "dings?auth_token=***&api_version=9"},
        {"user[password]=a%2Cb&user[email]=x", "user[password]=***&user[email]=x"},
        {"<eap_password>a b</eap_password><password/>x", "<eap_password>***</eap_password><password/>x"},
        {R"({"token_count":3})", R"({"token_count":3})"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskSecrets(text), masked);
}

TEST_F(LoggerTest, ALineHoldsItsArgumentsAndTheMaskedFailure)
{
    Logger("Door").Error(Exception("GET ?auth_token=abc"), "Event {1} at {0}", 1.5, UINT64_MAX);
    EXPECT_EQ(Log.Lines(), QStringList{"error Door: Event 18446744073709551615 at 1.5: GET ?auth_token=***"});
}

} // namespace
} // namespace Pevra::Testing
