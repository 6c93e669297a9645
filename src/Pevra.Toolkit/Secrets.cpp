#include "Secrets.h"

#include "Format.h"
#include "QuotedText.h"
#include "SecretNames.h"

#include <QMutex>

#include <deque>

namespace Pevra {

namespace {

constexpr QStringView Mask = u"***";

/// Past the end of a text's beginning, so much more is read that a value cut off there cannot reach into the part
/// shown.
constexpr qsizetype CutMargin = 256;

/// Where a text cut off in the margin past `shown` had best end, so that no escape that the cut divides reads as plain
/// characters and hides the part of a remembered value before it: at the beginning of the last escapes, which none is
/// longer than, and of the run of backslashes or the character of several percent-encoded bytes that it goes on.
qsizetype WholeEscapesEnd(QStringView read, qsizetype shown)
{
    constexpr qsizetype LongestEscape = 12;
    auto at = std::max(shown, read.size() - LongestEscape);
    while (at < read.size() && read[at] != '\\' && read[at] != '%' && read[at] != '&')
        ++at;
    if (at == read.size())
        return at;
    while (at > shown && read[at - 1] == '\\')
        --at;
    const auto isContinuation = [read](qsizetype place) {
        bool isHex = false;
        const auto byte = read.sliced(place + 1, std::min<qsizetype>(2, read.size() - place - 1)).toInt(&isHex, 16);
        return isHex && byte >= 0x80 && byte <= 0xBF;
    };
    while (at - 3 >= shown && read[at] == '%' && read[at - 3] == '%' && isContinuation(at))
        at -= 3;
    return at;
}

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

/// Every part of the text to be masked, sorted by its beginning: the remembered values and the values of secrets'
/// names, both found in the text as it stands and as its escapes read. When the text is the beginning of a longer one,
/// a remembered value that its end cuts off is masked as far as it goes.
std::vector<MaskedRange> MaskedRanges(QStringView text, bool isCut)
{
    auto found = InReadings(text, [](QStringView reading) {
        TextRanges ranges;
        for (const auto& range : SecretValueRanges(reading))
            ranges.emplace_back(range.Begin, range.End);
        return ranges;
    });
    std::ranges::move(QuotedRanges(text, Remembered().Forms(), isCut), std::back_inserter(found));
    std::ranges::sort(found);
    std::vector<MaskedRange> others;
    for (const auto& [begin, end] : found)
        others.push_back({begin, end});
    // Where a range of the text as it stands begins as another does, its own mask comes first.
    const auto byName = SecretValueRanges(text);
    std::vector<MaskedRange> ranges;
    std::ranges::merge(byName, others, std::back_inserter(ranges), {}, &MaskedRange::Begin, &MaskedRange::Begin);
    return ranges;
}

/// The text up to `limit` with each range masked; a range that begins before the limit is masked whole. Where ranges
/// overlap, one mask covers them all.
QString Applied(QStringView text, const std::vector<MaskedRange>& ranges, qsizetype limit)
{
    QString masked;
    qsizetype copied = 0;
    for (std::size_t i = 0; i < ranges.size() && ranges[i].Begin < limit;) {
        auto range = ranges[i];
        for (++i; i < ranges.size() && (ranges[i].Begin < range.End || ranges[i].Begin == range.Begin); ++i) {
            if (ranges[i].End > range.End) {
                range.End = ranges[i].End;
                range.Mask = Mask;
            }
        }
        if (range.Begin < copied)
            range.Begin = copied;
        masked += text.sliced(copied, range.Begin - copied);
        masked += range.Mask;
        copied = std::max(copied, range.End);
    }
    if (copied < limit)
        masked += text.sliced(copied, limit - copied);
    return masked;
}

} // namespace

QString MaskSecrets(const QString& text)
{
    try {
        return Applied(text, MaskedRanges(text, false), text.size());
    } catch (...) {
        return Mask.toString();
    }
}

QString MaskedBeginning(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return MaskSecrets(text.toString());
    try {
        auto read = text.first(std::min(text.size(), length + CutMargin));
        const bool isCut = read.size() < text.size();
        if (isCut)
            read = read.first(WholeEscapesEnd(read, length));
        return Applied(read, MaskedRanges(read, isCut), length) + Format("… ({0} characters in all)", text.size());
    } catch (...) {
        return Mask.toString();
    }
}

void RememberSecret(const QString& value)
{
    if (value.size() >= 4)
        Remembered().Add(value);
}

} // namespace Pevra
