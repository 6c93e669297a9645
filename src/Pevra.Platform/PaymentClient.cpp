/*
 * Exchanges a card for a token with one POST to the payment service. CreateToken sends the form
 * that FormOf builds and reads the JSON answer through TextAt. It returns the id of a successful
 * answer and otherwise throws, with the service's message where there is one.
 */
#include "PaymentClient.h"

#include "Deployment.h"
#include "HttpClient.h"
#include "Pevra.Toolkit/Json.h"

#include <QRegularExpression>

namespace Pevra {

namespace {

QByteArray FormOf(const PaymentCard& card)
{
    // The month is padded, so 3 goes out as "03". Month and year are numbers made into text and
    // thus never empty, so the test below leaves out only the text fields.
    const std::pair<QByteArray, QString> fields[] = {
        {"number", card.Number},
        {"exp_month", QString::asprintf("%02d", card.ExpirationMonth)},
        {"exp_year", QString::asprintf("%04d", card.ExpirationYear)},
        {"cvc", card.Cvc},
        {"name", card.Name},
        {"address_line1", card.AddressLine1},
        {"address_line2", card.AddressLine2},
        {"address_city", card.City},
        {"address_state", card.State},
        {"address_zip", card.Zip},
        {"address_country", card.Country},
    };
    QByteArrayList form;
    for (const auto& [name, value] : fields) {
        // Values are encoded so that they cannot break the form: "A & B" becomes "A%20%26%20B".
        if (!value.isEmpty())
            form << "card[" + name + "]=" + QUrl::toPercentEncoding(value);
    }
    return form.join('&');
}

QString TextAt(const Json& answer, const char* path)
{
    const Json::json_pointer place(path);
    return answer.contains(place) && answer[place].is_string() ? answer[place].get<QString>() : QString();
}

} // namespace

Task<QString> PaymentClient::CreateToken(QString publishableKey, PaymentCard card)
{
    const HttpHeaders headers{{"Authorization", "Bearer " + publishableKey.toUtf8()},
                              {"Content-Type", "application/x-www-form-urlencoded"}};
    const QUrl address(Deployment::Current().Payments.Url + "/v1/tokens");
    const auto response = co_await HttpClient::Send({"POST", address, headers, FormOf(card)});
    // An answer that is not JSON becomes a null value, in which TextAt finds nothing, so it ends
    // in the general failure below.
    const auto answer = ParseJson(response.Text()).value_or(Json());
    if (const auto id = TextAt(answer, "/id"); response.IsSuccess() && !id.isEmpty())
        co_return id;

    // The message is logged, and may quote what was typed.
    const auto refusal = TextAt(answer, "/error/message").replace(QRegularExpression(R"(\d)"), "*");
    // A message such as "Card 4242 declined" arrives here as "Card **** declined".
    throw Exception(refusal.isEmpty() ? "The payment service gave no token" : refusal);
}

} // namespace Pevra
