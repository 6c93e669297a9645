// Every kind of answer of the clients and billing APIs, through the pipeline's rewrite of ids, its log line and the
// service's reader of that answer. The first byte chooses the reader; the rest is the answer.

#include "Pevra.Services/AnswerIds.h"
#include "Pevra.Services/Devices/DeviceJson.h"
#include "Pevra.Services/Devices/EventJson.h"
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Services/PartnerJson.h"
#include "Pevra.Services/PevraApiException.h"
#include "Pevra.Services/ProfileJson.h"
#include "Pevra.Services/Setup/SetupJson.h"
#include "Pevra.Services/Subscription/SubscriptionJson.h"
#include "Pevra.Services/UserJson.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Support/Fuzzing.h"

namespace {

using namespace Pevra;

/// The session's token, which the request carried and an answer may quote.
const QString PlantedToken = "fuzz-session-token-4711";

void ReadAnswer(char kind, const Json& answer)
{
    switch (kind % 9) {
    case 0:
        for (const std::string_view group : {"porchlets", "authorized_porchlets", "chimes", "mounto_cams"})
            Read::Objects(Read::Array(answer, group), group == "chimes" ? ReadChime : ReadPorchlet);
        break;
    case 1:
        Read::Objects(answer, ReadHistoryEntry);
        break;
    case 2:
        Read::Objects(answer, ReadDing);
        ReadDing(answer);
        break;
    case 3:
        Read::Objects(Read::Array(answer, "linked_porchlets"), ReadLink);
        Read::Objects(answer, "linked_chimes", ReadLink);
        break;
    case 4:
        ProfileFromAnswer(answer, "profile");
        break;
    case 5:
        Read::Objects(answer, ReadAuthorizedUser);
        Read::Objects(answer, ReadPendingUser);
        break;
    case 6:
        Read::Objects(answer, ReadPartner);
        break;
    case 7:
        ReadDescriptor(answer);
        break;
    default:
        ReadSubscriptionStatus(answer);
        Read::Objects(Read::Array(answer, "credit_cards"), ReadCreditCardToken);
        ReadSubscriptionNotification(Read::Object(answer, "notify"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool prepared = [] {
        RememberSecret(PlantedToken);
        Fuzzing::WatchLog({PlantedToken});
        return true;
    }();
    (void)prepared;
    if (size == 0)
        return 0;

    static const Logger log("ServiceAnswers");
    const auto text = WithIdsAsText(Fuzzing::Text(data + 1, size - 1));
    log.Info("{0} to {1} returns {2}: {3}", "GET", "/clients_api/fuzz", 200, text);
    // A refusal's message is shown to the user.
    Fuzzing::ExpectNoneOf({PlantedToken}, MessageOf(PevraApiException::FromBody(text)), "a refusal's message");
    if (const auto answer = ParseJson(text)) {
        try {
            ReadAnswer(static_cast<char>(data[0]), *answer);
        } catch (const std::exception&) {
            // A malformed answer fails its one call.
        }
    }
    return 0;
}
