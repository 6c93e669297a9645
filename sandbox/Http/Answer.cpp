/*
 * Builds answers as plain values and sends nothing itself. Delivery tells the connection how to
 * send an answer, and so which of the other fields matter: Body, OnStream or Generate.
 */
#include "Answer.h"

#include <QFile>
#include <QMimeDatabase>

namespace Pevra::Sandbox {

Answer Answer::Ok(const Json& body, int status)
{
    return Text(JsonText(body).toUtf8(), status, "application/json; charset=utf-8");
}

Answer Answer::Text(const QByteArray& body, int status, const QString& contentType)
{
    return {.Status = status, .ContentType = contentType, .Body = body};
}

Answer Answer::Asset(const QString& name)
{
    // A missing asset gives the 404 as a return value and throws nothing. The content type comes
    // from the extension alone, without a look at the bytes.
    QFile file(":/sandbox/" + name);
    if (name.contains("..") || !file.open(QIODevice::ReadOnly))
        return Refusal::NotFound().Reply;
    return Text(file.readAll(), 200, QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name());
}

Answer Answer::Redirect(const QString& location)
{
    return {.Status = 302, .Headers = {{"Location", location}}};
}

Answer Answer::Error(int status, const QString& message)
{
    return Ok({{"error", message}}, status);
}

Answer Answer::Streamed(const QString& contentType, std::function<void(std::shared_ptr<Stream>)> onStream)
{
    return {.ContentType = contentType, .Delivery = Manner::Streamed, .OnStream = std::move(onStream)};
}

Answer Answer::Generated(const QString& contentType, std::function<QByteArray(qint64 sent)> next, qint64 promisedLength,
                         int status)
{
    return {.Status = status,
            .ContentType = contentType,
            .Delivery = Manner::Generated,
            .Generate = std::move(next),
            .PromisedLength = promisedLength};
}

Answer Answer::CutOff(Answer whole)
{
    // Status, headers and body stay as they were, so the client is promised the full length.
    whole.Delivery = Manner::CutOff;
    return whole;
}

Refusal Refusal::Invalid(const QString& field, const QString& problem)
{
    Json body;
    // Indexing a null Json creates the objects on the way, as in {"errors": {"limit": ["is not a
    // number"]}}.
    body["errors"][field.toStdString()] = Json::array({problem});
    return Refusal(Answer::Ok(body, 422));
}

} // namespace Pevra::Sandbox
