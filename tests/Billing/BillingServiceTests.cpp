/*
 * Tests the services behind the billing pages at the level of their requests and answers:
 * subscriptions, cards, notices and the exchange of card data for a token. The fixture signs in,
 * and the tests script the billing service's answers and read its journal of requests. Adding a
 * card takes two steps, as the payment service turns it into a token and the billing service then
 * stores that token. The checks on the log make sure that neither card digits nor tokens are
 * written there.
 */
#include "Pevra.Contracts/ICardTokenizationService.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/ICreditCardService.h"
#include "Pevra.Contracts/INotificationService.h"
#include "Pevra.Contracts/ISubscriptionService.h"
#include "Pevra.Toolkit/Collections.h"
#include "Support/CloudTest.h"
#include "sandbox/Billing/Subscriptions.h"

namespace Pevra::Testing {
namespace {

class BillingServiceTest : public CloudTest
{
protected:
    // The two services below are created before this body signs in, so they must look up the
    // account's address and token when a request is made.
    BillingServiceTest() { SignIn(); }

    static QString Tokenize(const QString& number, int year)
    {
        // The result is the token, or an empty string if the card was refused.
        return Await(Get<ICardTokenizationService>()->Tokenize({.Number = number,
                                                                .ExpirationMonth = 3,
                                                                .ExpirationYear = year,
                                                                .Cvc = "123",
                                                                .Name = "D R",
                                                                .State = "CA"}));
    }

    std::shared_ptr<ISubscriptionService> Subscription = Get<ISubscriptionService>();
    std::shared_ptr<ICreditCardService> Cards = Get<ICreditCardService>();
};

TEST_F(BillingServiceTest, WritesAreFormsSentOnceWithTheUsersHeaders)
{
    // The connection is closed on every request, so each write reports false. A count of 1 then
    // proves that a failed write is not repeated, which could otherwise apply it twice.
    const auto sentOnce = [this](Task<bool> write) {
        EXPECT_FALSE(Await(std::move(write)));
        EXPECT_EQ(Cloud.Billing.Count(), 1);
        const auto request = Cloud.Billing.LastRequest();
        EXPECT_EQ(QStringList({request.Header("X-API-EMAIL"), request.Header("X-API-TOKEN"),
                               request.Header("X-API-VERSION"), request.Header("X-API-LANG")}),
                  QStringList({Demo.Email, Token, "3", "en"}));
        const auto sent = LastSent(Cloud.Billing);
        // Emptying the journal lets the next write be counted from zero again.
        Cloud.Billing.ClearJournal();
        return sent;
    };
    Cloud.Billing.Always("*", Answer::Close());
    EXPECT_EQ(sentOnce(Subscription->SelectPlan(7)),
              "POST /store/api/subscriptions/plan subscription[user_id]=1001&subscription[plan_id]=7");
    EXPECT_EQ(sentOnce(Subscription->SelectDevice(8)),
              "POST /store/api/subscriptions/device subscription[user_id]=1001&subscription[porchlet_id]=8");
    EXPECT_EQ(sentOnce(Subscription->RemoveDevice(8)),
              "DELETE /store/api/subscriptions/device subscription[user_id]=1001&subscription[porchlet_id]=8");
    EXPECT_EQ(sentOnce(Cards->Remove(9)), "DELETE /store/api/credit_cards credit_card[id]=9");
    EXPECT_EQ(sentOnce(Cards->SetDefault(9)), "POST /store/api/credit_cards/set_default credit_card[id]=9");
}

TEST_F(BillingServiceTest, ARefusalTakesItsMessageFromTheErrorOrTheFirstMember)
{
    // The member "error" wins even when another comes before it, and otherwise the first member is
    // taken. A member that holds an object instead of text gives the general message, as do an
    // empty object and a body that is not JSON.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"a":"first","error":"named"})", "named"},
        {R"({"a":"first","b":"second"})", "first"},
        {R"({"errors":{"card":["is bad"]}})", "An unknown error has occurred"},
        {"{}", "An unknown error has occurred"},
        {"<html>", "An unknown error has occurred"},
    };
    for (const auto& [body, message] : cases) {
        Cloud.Billing.Once("*", Answer::Text(body, 422));
        EXPECT_EQ(FailureOf(Get<ICardTokenizationService>()->Add("tok")), message);
    }
    EXPECT_EQ(LastSent(Cloud.Billing),
              "POST /store/api/credit_cards credit_card[stripe_token_id]=tok&credit_card[user_id]=1001");

    // The payment token is a secret, also where a refusal quotes it.
    Cloud.Billing.Once("*", Answer::Text(R"({"error":"No such token: tok_Echoed4711"})", 402));
    // The token is masked in the message itself, so whatever shows or logs the message does not
    // reveal it.
    EXPECT_EQ(FailureOf(Get<ICardTokenizationService>()->Add("tok_Echoed4711")), "No such token: ***");
    EXPECT_FALSE(Log.Contains("tok_Echoed4711"));
}

TEST_F(BillingServiceTest, TheStatusOffersUnbilledDevicesFirstAndDropsThoseThatAreGone)
{
    // The id, the amount and is_active arrive as strings and still have to be read as their own
    // types. "plans" is missing, which must give an empty list and not a failure.
    Cloud.Billing.Once("*", Answer::Text(R"({"id":"42","billing":{"plan":{"name":"monthly","amount":"4.99"}},
        "devices":[{"porchlet_id":103,"is_active":"true"},{"porchlet_id":999},{"porchlet_id":101}]})"));
    const auto status = Await(Subscription->Status()).value();
    EXPECT_EQ(LastSent(Cloud.Billing), "GET /store/api/subscriptions?subscription[user_id]=1001");
    EXPECT_EQ(status.Billing->Plan->Amount, 4.99);
    EXPECT_TRUE(status.Plans.empty());
    // 102 and 105 belong to the account but are missing from the answer, so they come first. 103
    // and 101 follow in the order of the answer, and 999 is dropped because the account has no
    // such device.
    ASSERT_THAT(Map(status.Devices, &BillingDevice::PorchletId), testing::ElementsAre(102, 105, 103, 101));
    // Index 2 is device 103. The answer gives it no kind, so that has to come from the account's
    // own devices.
    EXPECT_TRUE(status.Devices[2].IsActive && status.Devices[2].Kind.startsWith("mounto_cam"));

    // Valid JSON, but a list where an object is needed: the result is empty and the reason is
    // logged.
    Cloud.Billing.Once("*", Answer::Text("[]"));
    EXPECT_FALSE(Await(Subscription->Status()));
    EXPECT_TRUE(Log.Contains("Unable to get subscription status: Unable to parse JSON object: []"));
}

TEST_F(BillingServiceTest, ANoticePopsUpOncePerAddress)
{
    const std::pair<QString, bool> notices[] = {
        {"https://a", true}, {"HTTPS://A", false}, {"https://b", true}, {"", false}, {"https://b", true}};
    for (const auto& [url, isPopup] : notices) {
        Cloud.Get<Sandbox::Subscriptions>().NoticeUrl = url;
        EXPECT_EQ(Await(Get<INotificationService>()->Get()).value().IsPopupNotification, isPopup) << url.toStdString();
    }
}

TEST_F(BillingServiceTest, ACardGoesToThePaymentServiceWithTheKeyOfTheEnvironment)
{
    EXPECT_EQ(Tokenize("4000000000000002", 2099), "");
    EXPECT_EQ(Tokenize("4111111111111111", 2099), "");
    // Neither refused card got as far as the billing service.
    EXPECT_EQ(Cloud.Billing.Count(), 0);
    EXPECT_FALSE(Log.Contains("4111"));
    EXPECT_EQ(Cloud.Payments.LastRequest().Header("Authorization"), "Bearer sandbox-live-key");

    // The change of environment has to take effect in the running services, for the key as well as
    // for the host.
    Get<IConfigurationService>()->Environment(PevraEnvironment::Development);
    // The two-digit year 99 is sent as 2099 and month 3 as 03.
    const auto token = Tokenize("4242424242424242", 99);
    EXPECT_EQ(Cloud.Payments.LastRequest().Header("Authorization"), "Bearer sandbox-test-key");
    EXPECT_EQ(Cloud.Payments.LastRequest().Body, "card[number]=4242424242424242&card[exp_month]=03&card[exp_year]=2099"
                                                 "&card[cvc]=123&card[name]=D%20R&card[address_state]=CA");
    // Tokenizing also stored the card with the billing service, and that request went to the
    // staging host.
    EXPECT_EQ(Json(Cloud.Billing.LastRequest().Header("Host")), Cloud.Deployment["billingApi"]["stagingHost"]);
    EXPECT_FALSE(Log.Contains(token));
    EXPECT_THAT(Map(Await(Cards->List()), &CreditCardToken::LastDigits), testing::ElementsAre("4242"));
}

} // namespace
} // namespace Pevra::Testing
