#include "Secrets.h"

#include "QuotedText.h"

#include <QMutex>

#include <deque>

namespace Pevra {

namespace {

using namespace Qt::StringLiterals;

constexpr QStringView Mask = u"***";

/// The endings of the names of secrets, the longest first.
constexpr QLatin1StringView SecretEndings[] = {
    "password_confirmation"_L1,
    "authorization_code"_L1,
    "secret_key"_L1,
    "secretkey"_L1,
    "password"_L1,
    "token"_L1,
    "cvc"_L1,
};

/// The last secrets remembered, each also with its commas written as points, as some forms write them.
class RememberedSecrets
{
public:
    void Add(const QString& value)
    {
        const QMutexLocker lock(&_mutex);
        if (std::ranges::find(_values, value) != _values.end())
            return;
        if (_values.size() == Capacity)
            _values.pop_front();
        _values.push_back(value);
        _forms.clear();
        for (const auto& secret : _values) {
            _forms << secret;
            if (secret.contains(','))
                _forms << QString(secret).replace(',', '.');
        }
    }

    QStringList Forms() const
    {
        const QMutexLocker lock(&_mutex);
        return _forms;
    }

private:
    static constexpr std::size_t Capacity = 16;

    mutable QMutex _mutex;
    std::deque<QString> _values;
    QStringList _forms;
};

RememberedSecrets& Remembered()
{
    static RememberedSecrets secrets;
    return secrets;
}

bool IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == ':' || c == '-';
}

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '.' || c == '+' || c == '-';
}

/// Writes the text with the values of secrets' members, fields and elements masked, in one pass.
class NameMasker
{
public:
    explicit NameMasker(QStringView text) : _text(text) { _masked.reserve(text.size()); }

    QString Masked() &&
    {
        qsizetype nameStart = -1; // where the name of an element begins, while it goes on
        for (qsizetype at = 0; at < _text.size();) {
            const QChar c = _text[at];
            if (c == '<') {
                nameStart = ++at;
                continue;
            }
            const auto ending = _endingAt(at);
            if (ending == 0) {
                if (!IsNameCharacter(c))
                    nameStart = -1;
                ++at;
                continue;
            }
            const auto end = at + ending;
            const bool endsElementName = nameStart >= 0 && (end == _text.size() || !IsNameCharacter(_text[end]));
            auto next = _member(end);
            if (next == end)
                next = _field(end);
            if (next == end && endsElementName)
                next = _element(end);
            // A name may go on after an ending, as "token_password" does; only one ending can end it.
            if (next > end)
                nameStart = -1;
            at = next;
        }
        _masked += _text.sliced(_copied);
        return std::move(_masked);
    }

private:
    qsizetype _endingAt(qsizetype at) const
    {
        constexpr QStringView initials = u"pastcPASTC";
        if (!initials.contains(_text[at]))
            return 0;
        for (const auto ending : SecretEndings) {
            if (_text.size() - at >= ending.size() &&
                _text.sliced(at, ending.size()).compare(ending, Qt::CaseInsensitive) == 0)
                return ending.size();
        }
        return 0;
    }

    qsizetype _skipBlanks(qsizetype at) const
    {
        while (at < _text.size() && IsBlank(_text[at]))
            ++at;
        return at;
    }

    qsizetype _backslashesFrom(qsizetype at) const
    {
        auto end = at;
        while (end < _text.size() && _text[end] == '\\')
            ++end;
        return end - at;
    }

    /// Masks from `from` to `to` and goes on copying at `to`.
    void _mask(qsizetype from, qsizetype to, QStringView mask = Mask)
    {
        _masked += _text.sliced(_copied, from - _copied);
        _masked += mask;
        _copied = to;
    }

    /// `"name": value`, where each quote may carry the backslashes of JSON quoted inside JSON. Where to go on, or
    /// `end`.
    qsizetype _member(qsizetype end)
    {
        const auto level = _backslashesFrom(end);
        auto at = end + level;
        if (at >= _text.size() || _text[at] != '"')
            return end;
        at = _skipBlanks(at + 1);
        if (at >= _text.size() || _text[at] != ':')
            return end;
        at = _skipBlanks(at + 1);
        if (_backslashesFrom(at) == level && at + level < _text.size() && _text[at + level] == '"')
            return _string(at, level);
        if (at < _text.size() && (_text[at] == '-' || _text[at].isDigit())) {
            auto valueEnd = at;
            while (valueEnd < _text.size() && IsNumberCharacter(_text[valueEnd]))
                ++valueEnd;
            _mask(at, valueEnd, level == 0 ? u"\"***\"" : Mask);
            return valueEnd;
        }
        return end;
    }

    /// The string that opens at `at` with `level` backslashes before its quote. At that depth of quoting, a quote
    /// belongs to the string only when it is escaped for the string's own level: the number of backslashes before it,
    /// counted modulo twice the string's unit, says which level it closes.
    qsizetype _string(qsizetype at, qsizetype level)
    {
        const qsizetype unit = std::bit_ceil(static_cast<std::size_t>(std::min<qsizetype>(level, 1 << 20) + 1));
        const auto contentStart = at + level + 1;
        qsizetype run = 0;
        for (auto place = contentStart; place < _text.size(); ++place) {
            const QChar c = _text[place];
            if (c == '"' && run % (2 * unit) != 2 * unit - 1) {
                const auto closing = place - std::min(run, level);
                _mask(level == 0 ? at : contentStart, closing, level == 0 ? u"\"***" : Mask);
                return closing;
            }
            run = c == '\\' ? run + 1 : 0;
        }
        _mask(level == 0 ? at : contentStart, _text.size(), level == 0 ? u"\"***\"" : Mask);
        return _text.size();
    }

    /// `name=value` or `name]=value` of a query or form.
    qsizetype _field(qsizetype end)
    {
        auto at = end;
        if (at < _text.size() && _text[at] == ']')
            ++at;
        else if (_text.size() - at >= 3 && _text.sliced(at, 3).compare("%5D"_L1, Qt::CaseInsensitive) == 0)
            at += 3;
        if (at >= _text.size() || _text[at] != '=')
            return end;
        const auto valueStart = ++at;
        while (at < _text.size() && _text[at] != '&' && _text[at] != '"' && _text[at] != '\'' && _text[at] != '<' &&
               !_text[at].isSpace())
            ++at;
        if (at == valueStart)
            return end;
        _mask(valueStart, at);
        return at;
    }

    /// `<name attributes>text</name>`, whose text may hold CDATA sections.
    qsizetype _element(qsizetype end)
    {
        auto at = end;
        while (at < _text.size() && _text[at] != '>' && _text[at] != '<')
            ++at;
        if (at >= _text.size() || _text[at] != '>' || _text[at - 1] == '/')
            return end;
        const auto contentStart = ++at;
        constexpr auto cdataStart = "<![CDATA["_L1;
        while (at < _text.size()) {
            if (_text[at] != '<') {
                ++at;
            } else if (_text.sliced(at).startsWith(cdataStart)) {
                const auto close = _text.indexOf("]]>"_L1, at + cdataStart.size());
                at = close < 0 ? _text.size() : close + 3;
            } else {
                break;
            }
        }
        if (at == contentStart)
            return end;
        // The attributes are not passed over: a secret may stand there too. They hold no element, so this nests once.
        _masked += _text.sliced(_copied, end - _copied);
        _masked += NameMasker(_text.sliced(end, contentStart - end)).Masked();
        _copied = contentStart;
        _mask(contentStart, at);
        return at;
    }

    const QStringView _text;
    QString _masked;
    qsizetype _copied = 0;
};

} // namespace

QString MaskSecrets(const QString& text)
{
    try {
        const auto masked = NameMasker(text).Masked();
        QString result;
        qsizetype copied = 0;
        for (const auto& [begin, end] : QuotedRanges(masked, Remembered().Forms())) {
            result += QStringView(masked).sliced(copied, begin - copied);
            result += Mask;
            copied = end;
        }
        if (copied == 0)
            return masked;
        result += QStringView(masked).sliced(copied);
        return result;
    } catch (...) {
        return Mask.toString();
    }
}

bool IsSecretName(QStringView name)
{
    // A field of a form may be a member of a record: "user[password]".
    if (name.endsWith(']'))
        name.chop(1);
    return std::ranges::any_of(SecretEndings,
                               [name](QLatin1StringView ending) { return name.endsWith(ending, Qt::CaseInsensitive); });
}

void RememberSecret(const QString& value)
{
    if (value.size() >= 4)
        Remembered().Add(value);
}

} // namespace Pevra
