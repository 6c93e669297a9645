/*
 * Serves the billing API: an account's plan, its active devices and its cards. Each handler first
 * calls _authenticate, which checks the headers against the tokens and addresses in Accounts, and
 * then reads or changes that account's subscription. A card enters only through a token that
 * PaymentService redeems, and a paid plan can be chosen only while there is a card. Status and
 * notice are worked out anew for each request.
 */
#include "Subscriptions.h"

#include "Pevra.Toolkit/Format.h"
#include "sandbox/Accounts/Accounts.h"

namespace Pevra::Sandbox {

namespace {

// Being constant, the trial never runs down, and the status and the notice agree on the number.
constexpr int TrialDaysLeft = 12;

Json DescribePlan(qint64 id)
{
    const std::tuple<const char*, const char*, int> plans[] = {
        {"trial", "month", 0}, {"monthly", "month", 3}, {"yearly", "year", 30}};
    // The index is the distance from Trial, so the table must keep the order of the plan ids, and
    // the id must be one of these three. Trial + 1 picks "monthly": amount 3, 300 in cents, paid.
    const auto& [name, interval, amount] = plans[id - Subscriptions::Trial];
    return {{"id", id},
            {"name", name},
            {"interval", interval},
            {"amount", amount},
            {"amount_in_cents", amount * 100},
            {"is_paid", amount > 0},
            {"is_trial", amount == 0}};
}

} // namespace

Subscriptions::Subscriptions(World& world)
    : _accounts(world.Get<Accounts>()), _devices(world.Get<Devices>()), _payments(world.Get<PaymentService>())
{
    world.Billing.Route("GET subscriptions", this, &Subscriptions::_status);
    world.Billing.Route("GET subscriptions/notify", this, &Subscriptions::_notice);
    world.Billing.Route("POST subscriptions/plan", this, &Subscriptions::_selectPlan);
    world.Billing.Route("POST subscriptions/device", this, &Subscriptions::_switchDevice);
    world.Billing.Route("DELETE subscriptions/device", this, &Subscriptions::_switchDevice);
    world.Billing.Route("GET credit_cards", this, &Subscriptions::_listCards);
    world.Billing.Route("POST credit_cards", this, &Subscriptions::_addCard);
    world.Billing.Route("POST credit_cards/set_default", this, &Subscriptions::_changeCard);
    world.Billing.Route("DELETE credit_cards", this, &Subscriptions::_changeCard);
}

// `userField` names the request field that must repeat the account's id; an empty name skips that
// check, as for listing and changing cards.
Account& Subscriptions::_authenticate(const Request& request, const QString& userField)
{
    Account* account = _accounts.FindByToken(request.Header("X-API-TOKEN"));
    // Unlike at login, case matters here: the header must hold the address just as it is stored,
    // and after a change of address the new one.
    if (!account || account->Email != request.Header("X-API-EMAIL"))
        throw Refusal(401, "Invalid credentials");
    if (request.Header("X-API-VERSION") != "3" || request.Header("X-API-LANG").size() != 2)
        throw Refusal(400, "Unsupported version or language");
    if (!userField.isEmpty() && request.Require(userField) != ToText(account->Id))
        throw Refusal(403, "This is not your subscription");
    return *account;
}

Answer Subscriptions::_status(const Request& request)
{
    const Account& account = _authenticate(request);
    const auto& subscription = Of(account);
    const bool isTrial = subscription.Plan == Trial;
    auto devices = Json::array();
    for (const Device* device : _devices.Of(account)) {
        const bool isActive = subscription.ActiveDevices.contains(device->Id);
        // A paid plan lists active devices only. A trial adds the account's own devices other than
        // chimes: with one active and one inactive porchlet, both are listed, with trial_ends_in 0
        // and 12, while the quantity below counts only the active one.
        if (isActive || (isTrial && !device->IsChime() && device->OwnerId == account.Id))
            devices.push_back({{"porchlet_id", device->Id},
                               {"description", device->Description},
                               {"is_active", isActive},
                               {"is_in_trial", !isActive},
                               {"trial_ends_in", isActive ? 0 : TrialDaysLeft}});
    }
    return Answer::Ok({
        {"id", account.Id},
        {"state", isTrial ? "trialing" : "active"},
        {"friendly_state", isTrial ? "Trial" : "Active"},
        {"billing",
         {{"plan", DescribePlan(subscription.Plan)},
          {"billable", !isTrial},
          {"quantity", subscription.ActiveDevices.size()}}},
        {"devices", devices},
        {"plans", {DescribePlan(Monthly), DescribePlan(Yearly)}},
    });
}

Answer Subscriptions::_notice(const Request& request)
{
    const Account& account = _authenticate(request);
    // A paid plan or an account without devices gets an explicit null, not a missing member.
    if (Of(account).Plan != Trial || _devices.Of(account).empty())
        return Answer::Ok({{"notify", nullptr}});
    const auto message = Format("Your free trial of cloud recording ends in {0} days.", TrialDaysLeft);
    return Answer::Ok({{"notify",
                        {{"type", "warning"},
                         {"message", message},
                         {"url", NoticeUrl.isEmpty() ? Json() : Json(NoticeUrl)},
                         {"action_link", "pevra://app/myplan"}}}});
}

Answer Subscriptions::_selectPlan(const Request& request)
{
    auto& subscription = Of(_authenticate(request));
    const qint64 plan = request.Require("subscription[plan_id]").toLongLong();
    // The trial is refused like an unknown plan, so this route cannot lead back to it. This comes
    // before the card check: a wrong id gives 404 even when there is no card.
    if (plan != Monthly && plan != Yearly)
        throw Refusal::NotFound();
    if (subscription.Cards.empty())
        throw Refusal(402, "A payment method is required");
    subscription.Plan = plan;
    return Answer::Ok(Json::object());
}

Answer Subscriptions::_switchDevice(const Request& request)
{
    const Account& account = _authenticate(request);
    const Device* device = _devices.Find(request.Require("subscription[porchlet_id]").toLongLong());
    // A device that the account may not see gets the same answer as one that does not exist. Being
    // visible is enough; ownership is not asked for.
    if (!device || !device->IsVisibleTo(account.Id))
        throw Refusal::NotFound();
    if (request.Verb == "POST")
        Of(account).ActiveDevices.insert(device->Id);
    else
        Of(account).ActiveDevices.erase(device->Id);
    return Answer::Ok(Json::object());
}

Answer Subscriptions::_listCards(const Request& request)
{
    const auto& subscription = Of(_authenticate(request, {}));
    auto cards = Json::array();
    for (const auto& [id, card] : subscription.Cards)
        cards.push_back({{"id", id},
                         {"cc_type", card.Brand},
                         {"display_number", "•••• " + card.LastDigits},
                         {"display_expiry", card.Month + '/' + card.Year},
                         {"last_digits", card.LastDigits},
                         {"month", card.Month},
                         {"year", card.Year},
                         {"is_active", true},
                         {"is_default", id == subscription.DefaultCard}});
    return Answer::Ok({{"credit_cards", cards}});
}

Answer Subscriptions::_addCard(const Request& request)
{
    auto& subscription = Of(_authenticate(request, "credit_card[user_id]"));
    // Redeeming uses the token up, so it follows authentication: a request refused there leaves
    // the token usable, while repeating a successful one gives 422.
    const auto card = _payments.Redeem(request.Require("credit_card[stripe_token_id]"));
    if (!card)
        throw Refusal(422, "The token is unknown or has been used");
    // The first card becomes the default. This has to precede the insertion, which fills the map
    // and advances the counter: with 7 as the next id, the default and the new card both get 7,
    // and the counter moves to 8.
    if (subscription.Cards.empty())
        subscription.DefaultCard = _nextCardId;
    subscription.Cards[_nextCardId++] = *card;
    return Answer::Ok(Json::object(), 201);
}

Answer Subscriptions::_changeCard(const Request& request)
{
    auto& subscription = Of(_authenticate(request, {}));
    const qint64 id = request.Require("credit_card[id]").toLongLong();
    if (!subscription.Cards.contains(id))
        throw Refusal::NotFound();
    // Deleting the default passes that role to the first card left: of cards 1 and 2 with default
    // 1, deleting 1 makes 2 the default. After the last card is deleted the old default id
    // remains, but matches no card, and _addCard replaces it because the map is empty.
    if (request.Verb == "POST")
        subscription.DefaultCard = id;
    else if (subscription.Cards.erase(id); id == subscription.DefaultCard && !subscription.Cards.empty())
        subscription.DefaultCard = subscription.Cards.begin()->first;
    return Answer::Ok(Json::object());
}

} // namespace Pevra::Sandbox
