#pragma once

#include <QStringView>

#include <vector>

namespace Pevra {

/// A part of a text to be replaced by `Mask`.
struct MaskedRange
{
    qsizetype Begin = 0;
    qsizetype End = 0;
    QStringView Mask = u"***";
};

/// Where `text` holds the value of a secret by its name: a JSON member, also in JSON quoted inside JSON and with single
/// quotes, whatever its value; a query or form field, also with blanks around its `=`; an attribute; the text of an
/// element up to its closing tag; a header such as `X-Auth-Token: …` and a bearer's key quoted in a text. A value that
/// the text's end cuts off is masked as far as it goes. Sorted by their beginning, in time proportional to the text.
std::vector<MaskedRange> SecretValueRanges(QStringView text);

} // namespace Pevra
