#include "HttpMessages.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace Pevra {

std::optional<QString> HttpResponse::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : Headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(value);
    }
    return std::nullopt;
}

QString HttpResponse::Text() const
{
    static const QRegularExpression parameter(R"(charset="?([\w-]+))", QRegularExpression::CaseInsensitiveOption);
    const auto charset = parameter.match(Header("Content-Type").value_or("")).captured(1).toLatin1();
    QStringDecoder decoder(QStringConverter::encodingForName(charset.constData()).value_or(QStringConverter::Utf8));
    return decoder.decode(Body);
}

} // namespace Pevra
