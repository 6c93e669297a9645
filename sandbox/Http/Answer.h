#pragma once

#include "Pevra.Toolkit/Json.h"

#include <QByteArray>
#include <QMap>

#include <functional>
#include <memory>

namespace Pevra::Sandbox {

/// The body of an answer that is still being sent.
class Stream
{
public:
    virtual ~Stream() = default;

    virtual void Write(const QByteArray& bytes) = 0;
    /// Completes the answer.
    virtual void End() = 0;
    /// False once the answer has ended or the client has left.
    virtual bool IsOpen() const = 0;
};

/// What the server does with a request.
struct Answer
{
    enum class Manner { Whole, CutOff, Streamed, Generated, Close, Hang };

    int Status = 200;
    /// Empty sends no Content-Type.
    QString ContentType;
    QByteArray Body;
    QMap<QString, QString> Headers;
    Manner Delivery = Manner::Whole;
    std::function<void(std::shared_ptr<Stream>)> OnStream;
    std::function<QByteArray(qint64 sent)> Generate;
    /// The length that a generated body promises; -1 sends it in chunks.
    qint64 PromisedLength = -1;

    static Answer Ok(const Json& body, int status = 200);
    static Answer NoContent() { return {.Status = 204}; }
    /// Exactly these bytes, whether or not they are what the content type says.
    static Answer Text(const QByteArray& body, int status = 200, const QString& contentType = "application/json");
    /// A file of sandbox/Assets, with the content type of its extension.
    static Answer Asset(const QString& name);
    static Answer Redirect(const QString& location);
    /// The body {"error": message}.
    static Answer Error(int status, const QString& message = "Something went wrong");
    /// Sends the headers and hands over the body, to be written for as long as the client stays.
    static Answer Streamed(const QString& contentType, std::function<void(std::shared_ptr<Stream>)> onStream);

    /// A body made as it is sent, on the connection's own thread, so that it may be endless, slow or huge without
    /// being held anywhere: `next` gives the piece that follows the bytes sent so far, empty at the end. A promised
    /// length goes out as the Content-Length, whatever the pieces add up to.
    static Answer Generated(const QString& contentType, std::function<QByteArray(qint64 sent)> next,
                            qint64 promisedLength = -1, int status = 200);

    /// Promises the whole of an answer and closes the connection halfway through its body.
    static Answer CutOff(Answer whole);
    /// Closes the connection without a word.
    static Answer Close() { return {.Delivery = Manner::Close}; }
    /// Says nothing until Host::Release.
    static Answer Hang() { return {.Delivery = Manner::Hang}; }
};

/// Thrown anywhere below a route to end it with an error answer.
struct Refusal : std::exception
{
    explicit Refusal(Answer reply) : Reply(std::move(reply)) {}
    Refusal(int status, const QString& message) : Reply(Answer::Error(status, message)) {}

    static Refusal NotFound() { return {404, "Not found"}; }
    /// 422 with the body {"errors": {field: [problem]}}.
    static Refusal Invalid(const QString& field, const QString& problem);

    const char* what() const noexcept override { return Reply.Body.constData(); }

    Answer Reply;
};

} // namespace Pevra::Sandbox
