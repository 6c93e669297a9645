// The masking of log lines and shown refusals, with secrets planted in the input. The first byte chooses how each
// planted secret is written: as it is, escaped for JSON once or twice, for a query, a form or XML. A secret that
// survives aborts.

#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Support/Fuzzing.h"

#include <QUrl>

namespace {

using namespace Pevra;

// Each holds a character that some notation escapes.
const QStringList Planted{R"(pass"word\1 2,&<3>)", "tok/en+4711=%", "4242 4242 4242 4242"};

QString JsonEscaped(QString text)
{
    return text.replace('\\', R"(\\)").replace('"', R"(\")");
}

QString Written(const QString& secret, int form)
{
    switch (form % 6) {
    case 0:
        return secret;
    case 1:
        return JsonEscaped(secret);
    case 2:
        return JsonEscaped(JsonEscaped(secret));
    case 3:
        return QString::fromLatin1(QUrl::toPercentEncoding(secret));
    case 4:
        return QString::fromLatin1(QUrl::toPercentEncoding(secret, " ")).replace(' ', '+');
    default:
        return secret.toHtmlEscaped();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto everyForm = [] {
        QStringList forms;
        for (const auto& secret : Planted) {
            RememberSecret(secret);
            for (int form = 0; form < 6; ++form)
                forms << Written(secret, form);
        }
        Fuzzing::WatchLog(forms);
        return forms;
    }();
    if (size == 0)
        return 0;

    // A byte 0x01 of the rest stands for the next planted secret.
    const int form = data[0];
    auto text = Fuzzing::Text(data + 1, size - 1);
    for (qsizetype at = 0, next = 0; (at = text.indexOf(QChar(1), at)) >= 0; ++next) {
        const auto secret = Written(Planted[next % Planted.size()], form + int(next));
        text.replace(at, 1, secret);
        at += secret.size();
    }

    Fuzzing::ExpectNoneOf(everyForm, MaskSecrets(text), "the masked text");
    static const Logger log("Masking");
    log.Error("A refusal: {0}", text);
    return 0;
}
