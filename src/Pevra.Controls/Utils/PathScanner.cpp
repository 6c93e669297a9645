/*
 * Splits path text into letters, numbers and flags, with _curIndex moving only forward. White
 * space is skipped before each of them, along with one comma where the caller allows it. IsNumber
 * stops in front of the number, which lets the parser find out whether a command repeats before it
 * reads on.
 */
#include "PathScanner.h"

#include <QtNumeric>

namespace Pevra {
namespace {

// Eight digits make 99999999 at most, which fits an int. A sign counts towards the eight.
constexpr qsizetype LongestSimpleNumber = 8;

int ToInteger(QStringView digits)
{
    int value = 0;
    for (const auto digit : digits)
        value = value * 10 + digit.digitValue();
    return value;
}

} // namespace

std::optional<char16_t> PathScanner::ReadToken()
{
    _skipWhiteSpace(Comma::Forbidden);
    if (!_more())
        return std::nullopt;
    return _pathString.at(_curIndex++).unicode();
}

bool PathScanner::IsNumber(Comma comma)
{
    const auto passedComma = _skipWhiteSpace(comma);
    if (_nextIsOneOf(u"0123456789.-+IN"))
        return true;
    // A comma promises a number, so "L 1 1, Z" throws.
    if (passedComma)
        ThrowBadToken();
    return false;
}

double PathScanner::ReadNumber(Comma comma)
{
    if (!IsNumber(comma))
        ThrowBadToken();

    const auto start = _curIndex;
    const auto sign = _nextIsOneOf(u"-") ? -1 : 1;
    _skipOneOf(u"-+");
    if (_nextIsOneOf(u"I"))
        return _readWord(u"Infinity", sign * qInf());
    if (_nextIsOneOf(u"N"))
        return _readWord(u"NaN", qQNaN());

    const auto firstDigit = _curIndex;
    _skipDigits();
    const auto endOfInteger = _curIndex;
    // A second point ends the number: "1.5.5" reads as 1.5 and then .5.
    if (_skipOneOf(u"."))
        _skipDigits();
    if (_skipOneOf(u"Ee")) {
        _skipOneOf(u"-+");
        _skipDigits();
    }

    const auto magnitude = QStringView(_pathString).sliced(firstDigit, _curIndex - firstDigit);
    if (_curIndex == endOfInteger && _curIndex - start <= LongestSimpleNumber)
        return sign * ToInteger(magnitude);

    auto isValid = false;
    const auto value = magnitude.toDouble(&isValid);
    if (!isValid)
        ThrowBadToken();
    return sign * value;
}

bool PathScanner::ReadBool()
{
    _skipWhiteSpace(Comma::Allowed);
    // At the end of the text the null QChar matches neither digit, so that throws as well.
    const auto flag = _more() ? _pathString.at(_curIndex++) : QChar();
    if (flag != u'0' && flag != u'1')
        ThrowBadToken();
    return flag == u'1';
}

void PathScanner::ThrowBadToken() const
{
    // Both values go into one arg call, so a "%2" inside the path text is not taken for a
    // placeholder.
    throw PathFormatException(
        QString("Unexpected character in path '%1' at position %2").arg(_pathString, QString::number(_curIndex - 1)));
}

bool PathScanner::_nextIsOneOf(QStringView characters) const
{
    return _more() && characters.contains(_pathString.at(_curIndex));
}

bool PathScanner::_skipOneOf(QStringView characters)
{
    if (!_nextIsOneOf(characters))
        return false;
    ++_curIndex;
    return true;
}

bool PathScanner::_skipWhiteSpace(Comma comma)
{
    auto passedComma = false;
    for (; _more(); ++_curIndex) {
        const auto next = _pathString.at(_curIndex);
        if (next == u',') {
            // "1 , 2" passes, but "1,,2" throws at the second comma.
            if (comma == Comma::Forbidden || passedComma)
                ThrowBadToken();
            passedComma = true;
        } else if (!next.isSpace()) {
            break;
        }
    }
    return passedComma;
}

void PathScanner::_skipDigits()
{
    while (_nextIsOneOf(u"0123456789"))
        ++_curIndex;
}

double PathScanner::_readWord(QStringView word, double value)
{
    // mid stops at the end of the text, so a word cut short simply compares unequal. The index
    // moves on first, to let the error point into the word.
    const auto found = QStringView(_pathString).mid(_curIndex, word.size());
    _curIndex += found.size();
    if (found != word)
        ThrowBadToken();
    return value;
}

} // namespace Pevra
