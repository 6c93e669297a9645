#include "HandOverMessage.h"

#include "Pevra.Toolkit/Exception.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace Pevra::HandOverMessage {

namespace {

constexpr quint32 NullText = 0xFFFFFFFF;

/// Reads from the front of the bytes; none once they run out.
class Cursor
{
public:
    explicit Cursor(const QByteArray& bytes) : _bytes(bytes) {}

    std::optional<quint32> Number()
    {
        if (_rest() < 4)
            return std::nullopt;
        const auto number = qFromBigEndian<quint32>(_bytes.constData() + _at);
        _at += 4;
        return number;
    }

    std::optional<QString> Text()
    {
        const auto size = Number();
        if (!size)
            return std::nullopt;
        if (*size == NullText)
            return QString();
        if (*size % 2 != 0)
            throw Exception("A text of the message has an odd size");
        if (_rest() < *size)
            return std::nullopt;
        QString text(*size / 2, Qt::Uninitialized);
        qFromBigEndian<char16_t>(_bytes.constData() + _at, *size / 2, text.data());
        _at += *size;
        return text;
    }

    bool AtEnd() const { return _rest() == 0; }

private:
    qsizetype _rest() const { return _bytes.size() - _at; }

    const QByteArray& _bytes;
    qsizetype _at = 0;
};

} // namespace

QByteArray Write(const QStringList& arguments)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << arguments;
    return bytes;
}

std::optional<QStringList> Read(const QByteArray& bytes)
{
    if (bytes.size() > LargestMessage)
        throw Exception("The message is too large");
    Cursor cursor(bytes);
    const auto count = cursor.Number();
    if (!count)
        return std::nullopt;
    // Each text takes at least its size, and the count is not to be trusted with memory.
    if (*count > LargestMessage / 4)
        throw Exception("The message holds too many texts");
    QStringList arguments;
    for (quint32 index = 0; index < *count; ++index) {
        auto text = cursor.Text();
        if (!text)
            return std::nullopt;
        arguments << std::move(*text);
    }
    if (!cursor.AtEnd())
        throw Exception("The message goes on after its last text");
    return arguments;
}

} // namespace Pevra::HandOverMessage
