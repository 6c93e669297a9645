#include "Secrets.h"

#include <QRegularExpression>

namespace Pevra {

namespace {

/// `pattern` with the endings of secrets' names in place of "%1".
QRegularExpression SecretPattern(const char* pattern)
{
    const auto endings = QStringLiteral("(?:token|password|password_confirmation|secret_?key|authorization_code)");
    return QRegularExpression(QString::fromLatin1(pattern).arg(endings), QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QString MaskSecrets(QString text)
{
    static const auto member = SecretPattern(R"re((%1"\s*:\s*)(?:"(?:[^"\\]++|\\.?)*+"?|-?\d[\w.+-]*))re");
    // A member of JSON that is itself quoted inside a JSON text.
    static const auto quotedMember = SecretPattern(R"re((%1\\"\s*:\s*\\")(?:(?!\\")[^"])*+)re");
    static const auto field = SecretPattern(R"re((%1(?:\]|%5D)?=)[^&\s"'<]+)re");
    static const auto element = SecretPattern(R"re((<[\w:-]*%1(?:\s[^>]*)?(?<!/)>)(?:<!\[CDATA\[.*?\]\]>|[^<])+)re");
    text.replace(member, R"(\1"***")");
    for (const auto& pattern : {quotedMember, field, element})
        text.replace(pattern, R"(\1***)");
    return text;
}

bool IsSecretName(const QString& name)
{
    static const auto ending = SecretPattern("%1$");
    return name.contains(ending);
}

} // namespace Pevra
