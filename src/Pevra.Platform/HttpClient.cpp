#include "HttpClient.h"

#include "AnswerReader.h"
#include "Deployment.h"
#include "DeviceInformation.h"
#include "ExchangeEnding.h"
#include "ExchangeTimeLimits.h"
#include "NetworkManagers.h"
#include "TrustedAuthorities.h"

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/Secrets.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThreadPool>

namespace Pevra {

namespace {

/// Qt silently sends a request again when the server closes without answering, unless it cannot rewind the body.
class UnrepeatableBody : public QIODevice
{
public:
    explicit UnrepeatableBody(QByteArray bytes) : _rest(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return _rest.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 capacity) override
    {
        if (_rest.isEmpty())
            return -1;
        const auto count = std::min<qint64>(capacity, _rest.size());
        std::copy_n(_rest.constData(), count, data);
        _rest.remove(0, count);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _rest;
};

QNetworkAccessManager& Network()
{
    return NetworkManagers::Current();
}

QSslConfiguration TrustingAlso(const QString& authorityFile)
{
    // Naming any authority stops Qt from looking the system's up by itself, so they are followed here.
    static std::shared_ptr<const QList<QSslCertificate>> trusted;
    if (auto authorities = TrustedAuthorities::ForHttps(authorityFile); authorities != trusted) {
        // An open connection was verified under the authorities of its day.
        if (trusted)
            NetworkManagers::Renew();
        trusted = std::move(authorities);
    }
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(*trusted);
    return configuration;
}

/// Qt also counts a whole answer with a failure status as an error; any other error cuts the answer short.
bool IsAnswered(const QNetworkReply& reply)
{
    const auto status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto error = reply.error();
    const bool isAboutStatus = status.toInt() >= 400 && error >= QNetworkReply::ContentAccessDenied &&
                               error != QNetworkReply::ProtocolFailure && error != QNetworkReply::ProtocolUnknownError;
    return status.isValid() && (error == QNetworkReply::NoError || isAboutStatus);
}

/// How long an exchange may take by now.
Duration Allowed(const AnswerReader& reader, qint64 largest)
{
    if (largest <= HttpClient::LargestText || reader.IsRefusal())
        return HttpClient::Deadline;
    const Duration earned(1000 * reader.Received() / HttpClient::SlowestFile);
    return std::min(HttpClient::Deadline + earned, HttpClient::LongestFile);
}

/// The password of basic authentication, the bearer's key, the token and every field of a secret's name, so that the
/// log masks them wherever an answer quotes them.
void RememberSecretsOf(const HttpRequest& request)
{
    for (const auto& [name, value] : request.Headers) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0) {
            const auto credentials = value.mid(value.indexOf(' ') + 1);
            RememberSecret(QString::fromUtf8(credentials));
            if (value.startsWith("Basic "))
                RememberSecret(QString::fromUtf8(QByteArray::fromBase64(credentials)).section(':', 1));
        } else if (IsSecretName(QString::fromLatin1(name))) {
            RememberSecret(QString::fromUtf8(value));
        }
    }
    for (const auto& fields : {request.Url.query(QUrl::FullyEncoded).toUtf8(), request.Body}) {
        for (const auto& field : fields.split('&')) {
            const auto equals = field.indexOf('=');
            const auto name = QUrl::fromPercentEncoding(field.left(equals));
            if (equals > 0 && (IsSecretName(name) || name == u"card[number]"))
                RememberSecret(QUrl::fromPercentEncoding(field.mid(equals + 1).replace('+', ' ')));
        }
    }
}

} // namespace

void HttpClient::Prepare()
{
    QThreadPool::globalInstance()->start([ownAuthority = Deployment::Current().ExtraCaFile] {
        QSslConfiguration::defaultConfiguration();
        if (!ownAuthority.isEmpty())
            TrustedAuthorities::ForHttps(ownAuthority);
    });
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, Progress progress, qint64 largest)
{
    RememberSecretsOf(request);
    // A file is compressed in its own way already, and would have no limit when decompressed.
    const bool isFile = largest > LargestText;
    auto* reply = _start(request, isFile ? "identity" : ContentDecoder::Accepted);
    const auto leaving = qScopeGuard([reply = QPointer(reply)] {
        if (reply)
            reply->deleteLater();
    });
    AnswerReader reader(*reply, largest, !isFile);
    const ExchangeTimeLimits limits(*reply, StallTimeout, [&reader, largest] { return Allowed(reader, largest); });
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, &reader,
                         [reply, progress](qint64 received, qint64 total) {
                             if (!EndedFor(*reply))
                                 RunHandler(progress, received, total);
                         });
    }
    const Deferred<> finished;
    QObject::connect(reply, &QNetworkReply::finished, &reader, [finished] { finished.Resolve(); });
    co_await finished.Wait();
    if (const auto failure = _failureOf(*reply))
        throw *failure;
    const auto& headers = reply->rawHeaderPairs();
    co_return HttpResponse{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                           {headers.begin(), headers.end()},
                           reader.Take()};
}

QNetworkReply* HttpClient::_start(const HttpRequest& request, const QByteArray& acceptedEncoding)
{
    const auto scheme = request.Url.scheme();
    if (request.Url.host().isEmpty() || (scheme != "https" && scheme != "http"))
        throw TransportException("No web address is known for this service");

    QNetworkRequest message(request.Url);
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect takes the headers along, and they may hold credentials.
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.Headers.empty()
                                                                       ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                       : QNetworkRequest::SameOriginRedirectPolicy);
    message.setHeader(QNetworkRequest::UserAgentHeader, "Pevra/" + DeviceInformation::AppVersion());
    for (const auto& [name, value] : request.Headers) {
        if (value.contains('\r') || value.contains('\n'))
            throw Exception(Format("The header {0} holds a line break", name));
        message.setRawHeader(name, value);
    }
    // Qt would decompress an answer whole, and take a cut one for whole.
    message.setRawHeader("Accept-Encoding", acceptedEncoding);
    if (const auto& authority = Deployment::Current().ExtraCaFile; !authority.isEmpty())
        message.setSslConfiguration(TrustingAlso(authority));

    if (request.Method == "GET")
        return Network().get(message);

    message.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    message.setHeader(QNetworkRequest::ContentLengthHeader, request.Body.size());
    auto* body = new UnrepeatableBody(request.Body);
    auto* reply = Network().sendCustomRequest(message, request.Method, body);
    body->setParent(reply);
    return reply;
}

std::optional<TransportException> HttpClient::_failureOf(const QNetworkReply& reply)
{
    if (const auto ending = EndedFor(reply))
        return TransportException(*ending);
    if (IsAnswered(reply))
        return std::nullopt;
    // Qt's own texts may quote the address, whose query holds the token.
    static const QRegularExpression query(R"(\?\S*)");
    QString reason = reply.errorString().remove(query);
    if (reply.error() == QNetworkReply::OperationCanceledError)
        reason = "The server stopped answering";
    else if (reply.error() == QNetworkReply::ContentReSendError)
        reason = "Connection closed";
    return TransportException(Format("No answer from {0}: {1}", reply.url().host(), reason));
}

} // namespace Pevra
