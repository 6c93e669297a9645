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

    /// Takes nothing while the text is not whole.
    std::optional<QString> Text()
    {
        const auto start = _at;
        const auto size = Number();
        if (!size)
            return std::nullopt;
        if (*size == NullText)
            return QString();
        if (*size % 2 != 0)
            throw Exception("A text of the message has an odd size");
        if (_rest() < *size) {
            _at = start;
            return std::nullopt;
        }
        QString text(*size / 2, Qt::Uninitialized);
        qFromBigEndian<char16_t>(_bytes.constData() + _at, *size / 2, text.data());
        _at += *size;
        return text;
    }

    qsizetype Taken() const { return _at; }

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

std::optional<QStringList> Reader::Add(QByteArrayView part)
{
    if ((_received += part.size()) > LargestMessage)
        throw Exception("The message is too large");
    _unread.append(part);
    Cursor cursor(_unread);
    if (!_count) {
        _count = cursor.Number();
        // Each text takes at least its size, and the count is not to be trusted with memory.
        if (_count > LargestMessage / 4)
            throw Exception("The message holds too many texts");
    }
    while (_count && _arguments.size() < qsizetype(*_count)) {
        auto text = cursor.Text();
        if (!text)
            break;
        _arguments << std::move(*text);
    }
    // What is left is the start of one text, all of which came with this part.
    _unread.remove(0, cursor.Taken());
    if (!_count || _arguments.size() < qsizetype(*_count))
        return std::nullopt;
    if (!_unread.isEmpty())
        throw Exception("The message goes on after its last text");
    return _arguments;
}

std::optional<QStringList> Read(const QByteArray& bytes)
{
    return Reader().Add(bytes);
}

} // namespace Pevra::HandOverMessage
