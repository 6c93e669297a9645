#pragma once

#include "Pevra.Toolkit/Exception.h"

#include <optional>

namespace Pevra {

/// A text that is not in the path language.
class PathFormatException : public Exception
{
public:
    using Exception::Exception;
};

/// Reads the letters, numbers and flags of a path text, with one character of look-ahead.
/// Whatever does not fit throws PathFormatException.
class PathScanner
{
public:
    /// Whether one comma may stand before what is read.
    enum class Comma { Forbidden, Allowed };

    explicit PathScanner(QString path) : _pathString(std::move(path)) {}

    /// The next character, or none at the end of the text.
    std::optional<char16_t> ReadToken();
    bool IsNumber(Comma comma);
    double ReadNumber(Comma comma);
    bool ReadBool();

    /// Blames the last character that was consumed.
    [[noreturn]] void ThrowBadToken() const;

private:
    bool _more() const { return _curIndex < _pathString.size(); }
    bool _nextIsOneOf(QStringView characters) const;
    bool _skipOneOf(QStringView characters);
    /// Tells whether it passed a comma.
    bool _skipWhiteSpace(Comma comma);
    void _skipDigits();
    double _readWord(QStringView word, double value);

    QString _pathString;
    qsizetype _curIndex = 0;
};

} // namespace Pevra
