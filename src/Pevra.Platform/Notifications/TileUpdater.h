#pragma once

#include <QDomDocument>

namespace Pevra {

enum class TileTemplateType { TileSquarePeekImageAndText01 = 6, TileWidePeekImage01 = 24 };

/// The live tile: a document in the data folder, whose first binding shows as the comment of the launcher entry.
namespace TileUpdater {

/// A tile with one binding, whose image and texts are empty: four texts in the square one, two in the wide one.
QDomDocument TemplateContent(TileTemplateType type);

/// Replaces what the tile shows, in one step.
void Update(const QDomDocument& tile);

} // namespace TileUpdater

} // namespace Pevra
