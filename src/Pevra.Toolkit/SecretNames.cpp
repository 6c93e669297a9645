#include "SecretNames.h"

#include "Secrets.h"

#include <QString>

#include <algorithm>
#include <bit>

namespace Pevra {

namespace {

using namespace Qt::StringLiterals;

/// The endings of the names of secrets. Where one ending begins another, the longer comes first.
/// Each name of several words also stands with a hyphen between them and with none, as headers and camel case write it.
constexpr QLatin1StringView SecretEndings[] = {
    "password_confirmation"_L1,
    "password-confirmation"_L1,
    "passwordconfirmation"_L1,
    "authorization_code"_L1,
    "authorization-code"_L1,
    "authorizationcode"_L1,
    "secret_key"_L1,
    "secret-key"_L1,
    "secretkey"_L1,
    "token_id"_L1,
    "token-id"_L1,
    "tokenid"_L1,
    "password"_L1,
    "api_key"_L1,
    "api-key"_L1,
    "secret"_L1,
    "passwd"_L1,
    "apikey"_L1,
    "token"_L1,
    "cvc"_L1,
    "psk"_L1,
};

constexpr auto BearerWord = "bearer"_L1;

bool IsNameCharacter(QChar c)
{
    // Most text is ASCII, and Unicode's tables cost a call for each character.
    const auto u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == ':' ||
               u == '-';
    return c.isLetterOrNumber();
}

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '.' || c == '+' || c == '-';
}

/// For each ending, where past its beginning another ending may begin at the soonest: "secret" may go on as
/// "secretoken".
const std::vector<qsizetype>& NextEndingWithin()
{
    static const auto steps = [] {
        std::vector<qsizetype> steps;
        for (const auto ending : SecretEndings) {
            qsizetype step = 1;
            for (; step < ending.size(); ++step) {
                const auto rest = ending.sliced(step);
                if (std::ranges::any_of(SecretEndings, [rest](QLatin1StringView other) {
                        return other.startsWith(rest, Qt::CaseInsensitive) ||
                               rest.startsWith(other, Qt::CaseInsensitive);
                    }))
                    break;
            }
            steps.push_back(step);
        }
        return steps;
    }();
    return steps;
}

/// What ends a value written without quotes.
bool EndsBareValue(QChar c)
{
    return c == '&' || c == '"' || c == '\'' || c == '<' || c.isSpace();
}

/// What a bearer's key may hold (RFC 6750's token68, and its percent-encoding).
bool IsKeyCharacter(QChar c)
{
    return c.isLetterOrNumber() || QStringView(u"-._~+/=%").contains(c);
}

/// Writes down the values of secrets in one pass over the text, which reads the last word of a value again.
class SecretScanner
{
public:
    explicit SecretScanner(QStringView text) : _text(text) {}

    std::vector<MaskedRange> Ranges() &&
    {
        qsizetype nameStart = -1; // where the name of an element begins, while it goes on
        qsizetype wordStart = 0; // where the current run of name characters begins
        for (qsizetype at = 0; at < _text.size();) {
            const QChar c = _text[at];
            if (!IsNameCharacter(c)) {
                nameStart = c == '<' ? at + 1 : -1;
                wordStart = ++at;
                continue;
            }
            auto next = at == wordStart ? _bearer(at) : at;
            qsizetype step = 1;
            if (const auto ending = next == at ? _endingAt(at) : -1; ending >= 0) {
                next = _valueAfterName(wordStart, at, at + SecretEndings[ending].size(), nameStart);
                step = NextEndingWithin()[ending];
            }
            if (next > at) {
                nameStart = -1;
                at = wordStart = next;
            } else {
                at += step;
            }
        }
        return std::move(_ranges);
    }

private:
    /// Which ending begins at `at`, or -1.
    qsizetype _endingAt(qsizetype at) const
    {
        // Its first two letters rule out most endings at little cost; every ending has more than two.
        if (at + 1 >= _text.size())
            return -1;
        const auto first = _text[at].unicode() | 0x20, second = _text[at + 1].unicode() | 0x20;
        const auto rest = _text.sliced(at);
        for (qsizetype i = 0; i < qsizetype(std::size(SecretEndings)); ++i) {
            const auto ending = SecretEndings[i];
            if (ending[0] == first && ending[1] == second && rest.startsWith(ending, Qt::CaseInsensitive))
                return i;
        }
        return -1;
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

    bool _isAt(qsizetype at, QChar c) const { return at < _text.size() && _text[at] == c; }

    void _mask(qsizetype from, qsizetype to, QStringView mask = u"***") { _ranges.push_back({from, to, mask}); }

    /// `Bearer key`, where the text quotes a header. Where to go on, or `at`.
    qsizetype _bearer(qsizetype at)
    {
        if ((_text[at].unicode() | 0x20) != 'b' || !_text.sliced(at).startsWith(BearerWord, Qt::CaseInsensitive))
            return at;
        const auto keyStart = at + BearerWord.size();
        auto end = keyStart;
        while (end < _text.size() && (_text[end] == ' ' || _text[end] == '\t'))
            ++end;
        if (end == keyStart)
            return at;
        const auto valueStart = end;
        // A slash escaped for JSON goes on; any other escape ends the key.
        while (end < _text.size() && (IsKeyCharacter(_text[end]) || (_text[end] == '\\' && _isAt(end + 1, '/'))))
            end += _text[end] == '\\' ? 2 : 1;
        if (end == valueStart)
            return at;
        _mask(valueStart, end);
        return end;
    }

    /// Where the value after the separator at `at` begins; a hash printed as Ruby does writes `"name" => value`.
    qsizetype _valueStart(qsizetype at) const
    {
        return _skipBlanks(_isAt(at, '=') && _isAt(at + 1, '>') ? at + 2 : at + 1);
    }

    /// What follows a name whose secret's ending stands from `at` to `end`. Where to go on, or `at`.
    qsizetype _valueAfterName(qsizetype wordStart, qsizetype at, qsizetype end, qsizetype elementStart)
    {
        // A JSON member or a quoted name, where the quote may carry the backslashes of JSON quoted inside JSON.
        const auto level = _backslashesFrom(end);
        if (_isAt(end + level, '"') || (level == 0 && _isAt(end, '\''))) {
            const auto separator = _skipBlanks(end + level + 1);
            if (_isAt(separator, ':') || _isAt(separator, '='))
                return _value(_valueStart(separator), level, true, at);
            return at;
        }
        // A field of a query or form, an attribute: `name=value`, `name]=value`, `name = value`.
        auto fieldEnd = end;
        if (_isAt(fieldEnd, ']'))
            ++fieldEnd;
        else if (_text.size() - fieldEnd >= 3 && _text.sliced(fieldEnd, 3).compare("%5D"_L1, Qt::CaseInsensitive) == 0)
            fieldEnd += 3;
        if (const auto equals = _skipBlanks(fieldEnd); _isAt(equals, '='))
            return _value(_valueStart(equals), 0, false, at);
        // A header quoted in a text: `X-Auth-Token: value`.
        if (_isAt(end, ':') && _text.sliced(wordStart, end - wordStart).contains('-'))
            return _value(_skipBlanks(end + 1), 0, false, at);
        const bool endsElementName = elementStart >= 0 && (end == _text.size() || !IsNameCharacter(_text[end]));
        return endsElementName ? _element(elementStart, at, end) : at;
    }

    /// The value that begins at `at`, after a name quoted at `level`. Its own quote may carry any number of
    /// backslashes. A member may be `true`, `false` or `null`, which stays.
    qsizetype _value(qsizetype at, qsizetype level, bool isMember, qsizetype none)
    {
        if (at >= _text.size())
            return none;
        const QChar c = _text[at];
        // A quoted value may end in the name of another secret whose value goes on past it, as `pin="x passwd="y"`
        // does: its last word is read again.
        if (const auto quoteLevel = _backslashesFrom(at); _isAt(at + quoteLevel, '"')) {
            _maskedEnd = _string(at, quoteLevel);
            return _lastWord(at + quoteLevel + 1, _maskedEnd);
        }
        if (c == '\'') {
            _maskedEnd = _singleQuoted(at);
            return _lastWord(at + 1, _maskedEnd);
        }
        if (c == '[' || c == '{')
            return _nested(at, level);
        // Within a value already masked, another one written bare ends before it does.
        if (at < _maskedEnd)
            return none;
        auto end = at;
        while (end < _text.size() && !EndsBareValue(_text[end]))
            ++end;
        if (isMember) {
            if (c == '-' || c.isDigit()) {
                end = at;
                while (end < _text.size() && IsNumberCharacter(_text[end]))
                    ++end;
                _mask(at, end, level == 0 ? u"\"***\"" : u"***");
                return end;
            }
            const auto word = _text.sliced(at, end - at);
            if (word.startsWith("null"_L1) || word.startsWith("true"_L1) || word.startsWith("false"_L1))
                return none;
        }
        if (end == at)
            return none;
        _mask(at, end);
        _maskedEnd = end;
        // So may a bare one, as "cvc=Bearer key" does.
        return _lastWord(at, end);
    }

    /// Where the last run of name characters between `from` and `to` begins, or `from`.
    qsizetype _lastWord(qsizetype from, qsizetype to) const
    {
        auto at = to;
        while (at > from && !IsNameCharacter(_text[at - 1]))
            --at;
        while (at > from && IsNameCharacter(_text[at - 1]))
            --at;
        return at;
    }

    /// The string that opens at `at` with `level` backslashes before its quote. At that depth of quoting, a quote
    /// belongs to the string only when it is escaped for the string's own level: the number of backslashes before it,
    /// counted modulo twice the string's unit, says which level it closes.
    qsizetype _string(qsizetype at, qsizetype level)
    {
        const auto unit = _unit(level);
        const auto contentStart = at + level + 1;
        qsizetype run = 0;
        for (auto place = contentStart; place < _text.size(); ++place) {
            const QChar c = _text[place];
            if (c == '"' && run % (2 * unit) != 2 * unit - 1) {
                const auto closing = place - std::min(run, level);
                _mask(contentStart, closing);
                return closing;
            }
            run = c == '\\' ? run + 1 : 0;
        }
        _mask(contentStart, _text.size(), level == 0 ? u"***\"" : u"***");
        return _text.size();
    }

    qsizetype _singleQuoted(qsizetype at)
    {
        qsizetype run = 0;
        for (auto place = at + 1; place < _text.size(); ++place) {
            if (_text[place] == '\'' && run % 2 == 0) {
                _mask(at + 1, place);
                return place;
            }
            run = _text[place] == '\\' ? run + 1 : 0;
        }
        _mask(at + 1, _text.size(), u"***'");
        return _text.size();
    }

    /// An array or object, to its matching bracket, passing over the brackets in its strings. At a level of quoting, a
    /// quote of that level opens or closes a string, one escaped further belongs to a string, and one escaped less
    /// closes the string that holds the whole: the value ends there too.
    qsizetype _nested(qsizetype at, qsizetype level)
    {
        const auto unit = _unit(level);
        bool isInString = false;
        qsizetype depth = 0, run = 0;
        for (auto place = at; place < _text.size(); ++place) {
            const QChar c = _text[place];
            if (c == '"') {
                const auto escapes = run % (2 * unit);
                if (escapes == level) {
                    isInString = !isInString;
                } else if (escapes != 2 * unit - 1) {
                    _mask(at, place - run);
                    return place - run;
                }
            } else if (!isInString && (c == '[' || c == '{')) {
                ++depth;
            } else if (!isInString && (c == ']' || c == '}') && --depth == 0) {
                _mask(at, place + 1);
                return place + 1;
            }
            run = c == '\\' ? run + 1 : 0;
        }
        _mask(at, _text.size());
        return _text.size();
    }

    static qsizetype _unit(qsizetype level)
    {
        return static_cast<qsizetype>(std::bit_ceil(static_cast<std::size_t>(std::min<qsizetype>(level, 1 << 20) + 1)));
    }

    /// `<name attributes>text</name>`: the text is masked to the closing tag of the same name, whatever it holds
    /// (comments, instructions, elements of this name and others, CDATA sections; all but elements may hold a closing
    /// tag).
    qsizetype _element(qsizetype nameStart, qsizetype none, qsizetype end)
    {
        auto at = end;
        while (at < _text.size() && _text[at] != '>' && _text[at] != '<')
            ++at;
        if (at >= _text.size() || _text[at] != '>' || _text[at - 1] == '/')
            return none;
        const auto contentStart = at + 1;
        // The attributes are not passed over: a secret may stand there too. They hold no element, so this nests once.
        for (auto range : SecretScanner(_text.sliced(end, contentStart - end)).Ranges()) {
            range.Begin += end;
            range.End += end;
            _ranges.push_back(range);
        }
        const auto name = _text.sliced(nameStart, end - nameStart);
        const auto isTag = [&](qsizetype nameAt) {
            return _text.sliced(nameAt).startsWith(name) &&
                   (nameAt + name.size() == _text.size() || !IsNameCharacter(_text[nameAt + name.size()]));
        };
        qsizetype depth = 1;
        for (auto place = _text.indexOf('<', contentStart); place >= 0; place = _text.indexOf('<', at)) {
            const auto rest = _text.sliced(place);
            const auto skipTo = [&](QLatin1StringView opening, QLatin1StringView closing) {
                const auto close = _text.indexOf(closing, place + opening.size());
                return close < 0 ? _text.size() : close + closing.size();
            };
            if (rest.startsWith("<![CDATA["_L1)) {
                at = skipTo("<![CDATA["_L1, "]]>"_L1);
            } else if (rest.startsWith("<!--"_L1)) {
                at = skipTo("<!--"_L1, "-->"_L1);
            } else if (rest.startsWith("<?"_L1)) {
                at = skipTo("<?"_L1, "?>"_L1);
            } else if (rest.startsWith("</"_L1) && isTag(place + 2)) {
                if (--depth == 0) {
                    if (place > contentStart)
                        _mask(contentStart, place);
                    return place;
                }
                at = place + 2;
            } else {
                // An element of the same name within: its closing tag is not the one looked for.
                if (isTag(place + 1))
                    ++depth;
                at = place + 1;
            }
        }
        _mask(contentStart, _text.size());
        return _text.size();
    }

    const QStringView _text;
    std::vector<MaskedRange> _ranges;
    qsizetype _maskedEnd = 0; // where the last value masked and read again in part ends
};

} // namespace

bool IsSecretName(QStringView name)
{
    // A field of a form may be a member of a record: "user[password]".
    if (name.endsWith(']'))
        name.chop(1);
    return std::ranges::any_of(SecretEndings,
                               [name](QLatin1StringView ending) { return name.endsWith(ending, Qt::CaseInsensitive); });
}

std::vector<MaskedRange> SecretValueRanges(QStringView text)
{
    // The scan goes forward, and an element's attributes come before its text.
    return SecretScanner(text).Ranges();
}

} // namespace Pevra
