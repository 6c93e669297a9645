/*
 * Walks through buying, changing and paying for a recording plan on the billing pages. The fixture
 * sets the sandbox's subscription record before the pages read it, and the tests later compare
 * that same record with what the pages show. Failures are scripted for single requests, so the
 * click after a failure shows whether the page recovered. Card data goes to the payment service,
 * and the requests to the billing service are searched for it.
 */
#include "Pevra.Contracts/IActivator.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Billing/Subscriptions.h"

namespace Pevra::Testing {
namespace {

using namespace Sandbox::DemoDevice;
using Sandbox::Subscriptions;

class BillingPagesTest : public ScreenTest
{
protected:
    // The tests compare prices as text such as "$60.00", which depends on the locale, so it is
    // fixed before any page is built.
    BillingPagesTest() { QLocale::setDefault(QLocale("en_US")); }

    void OpenMyPlan()
    {
        LaunchSignedIn();
        Await(Get<IActivator>()->Go("pevra://app/myplan"));
    }

    void OpenPaidPlan()
    {
        // A monthly plan with the Front Door active and one Visa card, whose id 1 is also the
        // default. It has to be set before the page opens and reads the status.
        Subscription = {Subscriptions::Monthly, {FrontDoor}, {{1, {"visa", "1881", "01", "2099"}}}, 1};
        OpenMyPlan();
    }

    static void EnterCard(const QString& number)
    {
        Type("Card number", number);
        Type("CVV", "9753");
        // Enter in the last field sends the card form.
        Type("ZIP code", "97214");
        Press(Qt::Key_Return);
    }

    static bool IsOn(const QString& name) { return Find(name)->property("checked").toBool(); }

    // A reference into the sandbox's own state: assigning to it changes what the service answers,
    // and reading it shows what the service has stored.
    Subscriptions::Subscription& Subscription = Cloud.Get<Subscriptions>().Of(Demo);
};

TEST_F(BillingPagesTest, APlanIsBoughtFromTheBannerAndTheCardReachesOnlyThePaymentService)
{
    LaunchSignedIn();
    Click("Learn more");
    Click("Continue");
    EXPECT_TRUE(Sees("Please add a device to continue."));
    Click("OK");
    Click("Front Door");
    Click("Backyard");
    Screenshot("begin-subscription");
    Click("Continue");
    // The first click leaves the device page, and the second is refused because no plan is chosen
    // yet.
    Click("Continue");
    EXPECT_TRUE(Sees("Please select a billing plan"));
    Click("OK");
    Click("Yearly");
    EXPECT_TRUE(Sees("$60.00"));
    Screenshot("billing-plan");
    Click("Continue");

    EnterCard(" ");
    EXPECT_TRUE(Sees("Please fill out all fields."));
    EnterCard("4000000000000002");
    EXPECT_TRUE(Sees("That is not a valid credit card number."));
    Screenshot("credit-card");
    // The purchase has three stages, and each attempt gets one further. The first saves the card
    // and fails on the plan, the second passes the plan and fails on the device, and the third
    // completes.
    Cloud.Billing.Once("POST subscriptions/plan", Answer::Error(500));
    EnterCard("4242424242424242");
    EXPECT_TRUE(Sees("Your card is saved, but the plan could not be chosen."));
    Cloud.Billing.Once("POST subscriptions/device", Answer::Error(500));
    Click("Subscribe for $60.00");
    EXPECT_TRUE(Sees("An error occurred activating device."));
    Click("Subscribe for $60.00");
    Click("OK");
    EXPECT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_EQ(Subscription.Plan, Subscriptions::Yearly);
    EXPECT_EQ(Subscription.ActiveDevices, (std::set{FrontDoor, Backyard}));
    // The two retries must not save the card a second time.
    EXPECT_EQ(Cloud.Billing.Count("POST credit_cards"), 1);

    // The CVV is searched for as a form value and as a JSON string, because the bare digits could
    // also occur inside a longer number.
    Secrets = {"4242424242424242", "4000000000000002", "=9753", "\"9753\""};
    for (const auto& request : Cloud.Billing.Requests()) {
        for (const auto& secret : Secrets)
            EXPECT_FALSE(QString(request.Target + request.Body).contains(secret)) << secret.toStdString();
    }
    // Shows that the CVV was really sent, so its absence from the billing requests means
    // something.
    EXPECT_EQ(Cloud.Payments.LastRequest().Field("card[cvc]"), "9753");
}

TEST_F(BillingPagesTest, APaidPlanChangesOnlyAsFarAsTheBillingServiceAgrees)
{
    OpenPaidPlan();
    // Each route refuses once: the first pass of the loop uses up the device refusal, the second
    // the plan refusal. The same changes further down then go through.
    Cloud.Billing.Once("POST subscriptions/device", Answer::Error(402));
    Cloud.Billing.Once("POST subscriptions/plan", Answer::Error(402));
    for (const auto& [row, confirmation] : {std::pair{"Backyard", "Activate recordings"}, {"Yearly", "Yes"}}) {
        Click(row);
        Click(confirmation);
        EXPECT_TRUE(Sees("The change was not made."));
        Click("OK");
        EXPECT_FALSE(IsOn(row));
        // Cancelling the confirmation must leave the row off, just as the refusal did.
        Click(row);
        Click("Cancel");
        EXPECT_FALSE(IsOn(row));
        EXPECT_TRUE(Shows("1 device") && Shows("$3.00") && IsOn("Monthly"));
    }

    Click("Backyard");
    Click("Activate recordings");
    Click("Front Door");
    Click("Remove this device");
    Click("Yearly");
    Click("Yes");
    EXPECT_TRUE(Eventually([&] { return Subscription.Plan == Subscriptions::Yearly; }));
    EXPECT_EQ(Subscription.ActiveDevices, std::set{Backyard});

    // Leaving the page and coming back shows the state as the service holds it, not just as the
    // clicks left it.
    Click("Payment methods");
    Click("Back");
    EXPECT_TRUE(Eventually([] { return IsOn("Backyard") && !IsOn("Front Door") && IsOn("Yearly"); }));
    Screenshot("cloud-recording");
}

TEST_F(BillingPagesTest, WithoutACardThePlanStaysAsItWas)
{
    Subscription = {Subscriptions::Monthly, {FrontDoor}, {}, 1};
    OpenMyPlan();
    Click("Continue");
    Click("Yearly");
    ASSERT_TRUE(Sees("A valid payment method is required"));
    Click("Cancel");
    // Yearly was picked before the missing card was noticed, so the choice has to return to
    // Monthly by itself.
    EXPECT_TRUE(Eventually([] { return IsOn("Monthly") && !IsOn("Yearly"); }));
    EXPECT_TRUE(Shows("$3.00"));
    EXPECT_EQ(Cloud.Billing.Count("POST subscriptions/plan"), 0);
}

TEST_F(BillingPagesTest, ThePlanThatWasSentIsShownThoughTheFormerWasPickedMeanwhile)
{
    OpenPaidPlan();
    Cloud.Billing.Once("POST subscriptions/plan", Answer::Hang());
    Click("Yearly");
    Click("Yes");
    ASSERT_TRUE(Eventually([&] { return Cloud.Billing.Count("POST subscriptions/plan") == 1; }));
    // The request for Yearly is still unanswered here. Picking Monthly meanwhile must not hide
    // that the service goes on to store Yearly.
    Click("Monthly");
    Cloud.Billing.Release();
    EXPECT_TRUE(Eventually([&] { return Subscription.Plan == Subscriptions::Yearly && IsOn("Yearly"); }));
}

TEST_F(BillingPagesTest, CardsAreAddedMadeTheDefaultAndRemoved)
{
    OpenPaidPlan();
    Click("Payment methods");
    Click("Add a card");
    EnterCard("5555555555554444");
    Click("MASTER CARD •••• 4444");
    Screenshot("payment-methods");
    Click("Make default");
    // The id of the added card is not known here, so the test checks that the default is no longer
    // card 1. The count waits for the list to be read again.
    EXPECT_TRUE(
        Eventually([&] { return Subscription.DefaultCard != 1 && Cloud.Billing.Count("GET credit_cards") == 4; }));

    for (const auto* card : {"VISA •••• 1881", "MASTER CARD •••• 4444"}) {
        // Clicks have to wait until the busy notice of the previous step is gone.
        ASSERT_TRUE(Eventually([] { return FindAll("One moment…").empty(); }));
        Click(card);
        Click("Remove");
        Click("Yes");
        EXPECT_TRUE(SeesNo(card));
    }
    EXPECT_TRUE(Sees("No cards yet"));

    Click("Back");
    EXPECT_TRUE(Sees("Payment issue"));
    Click("Continue");
    Click("Backyard");
    EXPECT_TRUE(Sees("A valid payment method is required."));
    Click("Manage payment");
    EXPECT_TRUE(Reaches(Pages::PaymentMethodsPage));
}

TEST_F(BillingPagesTest, AStatusWithNothingInItShowsAnEmptyStateAndNoStatusGoesBack)
{
    Cloud.Billing.Once("GET subscriptions", Answer::Error(500));
    OpenMyPlan();
    EXPECT_TRUE(Reaches(Pages::HistoryPage));

    // An empty status is still a status, so the page stays open; with the device list failing too,
    // it has nothing to offer.
    Cloud.Billing.Once("GET subscriptions", Answer::Text("{}"));
    Cloud.Api.Always("GET pevra_devices", Answer::Error(500));
    Await(Get<IActivator>()->Go("pevra://app/myplan"));
    EXPECT_TRUE(Sees("There is no device to record with"));
}

} // namespace
} // namespace Pevra::Testing
