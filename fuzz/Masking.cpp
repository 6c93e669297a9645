// The masking of log lines and shown refusals, with secrets planted in the input. A byte 1 stands for a secret that a
// request carried, written as it is, escaped for JSON once or twice, for a query, a form or XML, as the first byte
// chooses. A byte 2 stands for a secret that nobody remembered, in one of the forms that name it as a secret: a member,
// field, attribute or element of a secret's name, a bearer's key. A secret that survives, in the masked text or in its
// beginning cut anywhere, aborts.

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

/// Nothing remembers it, so only its name can give it away.
const QString Unremembered = "Zq7Unremembered";

/// Each begins where a member, field or element may begin, whatever came before: the value of a member before it can
/// take the place of its name in a text that is no JSON, and nobody could tell which was meant.
QString Named(int form)
{
    switch (form % 12) {
    case 0:
        return R"({"password":")" + Unremembered + R"("})";
    case 1:
        return R"({\"authentication_token\" : \")" + Unremembered + R"(\"})";
    case 2:
        return "&auth_token=" + Unremembered + '&';
    case 3:
        return "&user[password]=" + Unremembered;
    case 4:
        return "<secret_key>" + Unremembered + "</secret_key>";
    case 5:
        return "<psk><!-- -->" + Unremembered + "</psk>";
    case 6:
        return R"({"api_key":[")" + Unremembered + R"("]})";
    case 7:
        return R"({'client_secret': ')" + Unremembered + "'}";
    case 8:
        return " Bearer " + Unremembered + ' ';
    case 9:
        return R"({"authentication_tok\u0065n":")" + Unremembered + R"("})";
    case 10:
        return R"(<a passwd=")" + Unremembered + R"("/>)";
    default:
        return "&data=%7B%22password%22%3A%22" + Unremembered + "%22%7D";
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
        Fuzzing::WatchLog(forms + QStringList{Unremembered});
        return forms;
    }();
    if (size == 0)
        return 0;

    const int form = data[0];
    auto text = Fuzzing::Text(data + 1, size - 1);
    if (text.contains(Unremembered))
        return 0;
    for (qsizetype at = 0, next = 0; (at = text.indexOf(QChar(1), at)) >= 0; ++next) {
        const auto secret = Written(Planted[next % Planted.size()], form + int(next));
        text.replace(at, 1, secret);
        at += secret.size();
    }
    for (qsizetype at = 0, next = 0; (at = text.indexOf(QChar(2), at)) >= 0; ++next) {
        const auto member = Named(form + int(next));
        text.replace(at, 1, member);
        at += member.size();
    }

    Fuzzing::ExpectNoneOf(everyForm + QStringList{Unremembered}, MaskSecrets(text), "the masked text");
    Fuzzing::ExpectNoneOf(everyForm + QStringList{Unremembered}, MaskedBeginning(text, form * 4), "its beginning");
    static const Logger log("Masking");
    log.Error("A refusal: {0}", text);
    return 0;
}
