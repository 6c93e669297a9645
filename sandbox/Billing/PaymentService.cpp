/*
 * Trades a card for a random token and holds its brand, last four digits and expiry under that
 * token until Redeem takes them out. The handler checks key, number, expiry and security code in
 * this order and stores nothing until all have passed.
 */
#include "PaymentService.h"

#include <QUuid>

namespace Pevra::Sandbox {

namespace {

Refusal Declined(int status, const QString& message)
{
    return Refusal(Answer::Ok({{"error", {{"message", message}}}}, status));
}

} // namespace

PaymentService::PaymentService(World& world) : _world(world)
{
    world.Payments.Route("POST v1/tokens", this, &PaymentService::_createToken);
}

std::optional<PaymentService::Card> PaymentService::Redeem(const QString& token)
{
    // Extracting removes the entry while reading it, which makes the token single-use: a second
    // call finds none.
    const auto issued = _tokens.extract(token);
    return issued ? std::optional(issued.mapped()) : std::nullopt;
}

Answer PaymentService::_createToken(const Request& request)
{
    const Json key = request.Header("Authorization").section("Bearer ", 1);
    if (const auto& keys = _world.Deployment["payments"]; key != keys["liveKey"] && key != keys["testKey"])
        throw Declined(401, "Invalid API key.");

    static const QHash<QString, QString> brands{{"4242424242424242", "visa"}, {"5555555555554444", "master_card"}};
    const auto number = request.RequireFilled("card[number]").remove(' ');
    if (!brands.contains(number))
        throw Declined(402,
                       number == "4000000000000002" ? "Your card was declined." : number + " is not a card number.");
    const Card card{brands[number], number.right(4), request.RequireFilled("card[exp_month]"),
                    request.RequireFilled("card[exp_year]")};
    // A card is good through the last day of its month: 12/2030 gives 1 January 2031 and is
    // declined from that day on. A month such as 13 makes an invalid date, which sorts before
    // valid ones and is declined too.
    if (QDate(card.Year.toInt(), card.Month.toInt(), 1).addMonths(1) <= QDate::currentDate())
        throw Declined(402, "Your card has expired.");
    request.RequireFilled("card[cvc]");

    const QString token = "tok_" + QUuid::createUuid().toString(QUuid::Id128);
    _tokens[token] = card;
    return Answer::Ok({{"id", token}});
}

} // namespace Pevra::Sandbox
