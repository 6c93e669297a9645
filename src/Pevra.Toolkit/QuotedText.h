#pragma once

#include <QStringList>

#include <utility>
#include <vector>

namespace Pevra {

/// Where in `text` each of `values` stands, also when the text writes it escaped: JSON's escapes (`\u0026`, `\/`,
/// also JSON quoted inside JSON), percent-encoding in either case, `+` for a space, HTML's entities, and broken over
/// lines. The ranges are [begin, end) of `text`, sorted and not overlapping. Time proportional to the text for each
/// value.
std::vector<std::pair<qsizetype, qsizetype>> QuotedRanges(QStringView text, const QStringList& values);

} // namespace Pevra
