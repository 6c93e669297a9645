#pragma once

#include <QString>

#include <optional>

namespace Pevra {

/// A partner's SVG drawing as text, when Qt's readers would take it in time proportional to its length: UTF-8, as they
/// would decode it, at most a megabyte, and of a shape that CheckXmlShape allows. None for any other drawing.
std::optional<QString> ReadableDrawing(const QByteArray& drawing);

/// What an SVG drawing says in words: its own title, or else the texts that it draws, at most a few hundred
/// characters. Empty for a drawing without words and for one that is not well-formed or not readable.
QString DrawingWords(const QByteArray& drawing);

} // namespace Pevra
