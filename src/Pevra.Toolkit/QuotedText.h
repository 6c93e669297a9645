#pragma once

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace Pevra {

using TextRanges = std::vector<std::pair<qsizetype, qsizetype>>;

/// Where in `text` each of `values` stands, also when the text writes it escaped: JSON's escapes (`\u0026`, `\/`,
/// also JSON quoted inside JSON), percent-encoding in either case, `+` for a space, HTML's entities, and broken over
/// lines. When the text `isCut` from a longer one, a value that its end cuts off is found as far as it goes. The
/// ranges are [begin, end) of `text`, sorted and not overlapping. Time proportional to the text for each value.
TextRanges QuotedRanges(QStringView text, const QStringList& values, bool isCut = false);

/// The ranges that `find` gives in each reading of `text` through the escapes that it holds (JSON's, also twice,
/// percent-encoding, a form's, HTML's entities), as ranges of `text`, sorted by their beginning. The text as it
/// stands is left to the caller. `find` runs once for each reading, and each reading takes time proportional to the
/// text.
TextRanges InReadings(QStringView text, const std::function<TextRanges(QStringView)>& find);

} // namespace Pevra
