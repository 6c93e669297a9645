#pragma once

#include <QString>

namespace Pevra {

/// What an SVG drawing says in words: its own title, or else the texts that it draws, at most a few hundred
/// characters. Empty for a drawing without words and for one that is not well-formed.
QString DrawingWords(const QByteArray& drawing);

} // namespace Pevra
