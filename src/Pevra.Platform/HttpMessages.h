#pragma once

#include "Pevra.Toolkit/Exception.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace Pevra {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest
{
    QByteArray Method;
    QUrl Url;
    HttpHeaders Headers;
    QByteArray Body;
};

struct HttpResponse
{
    int Status = 0;
    HttpHeaders Headers;
    QByteArray Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
    /// The name may be in any letter case.
    std::optional<QString> Header(const QByteArray& name) const;
    /// The body, decoded by its charset; UTF-8 when it names none that is known.
    QString Text() const;
};

/// No whole answer came: the host is unknown, unreachable, untrusted or silent. The message never holds the query.
class TransportException : public Exception
{
public:
    using Exception::Exception;
};

} // namespace Pevra
