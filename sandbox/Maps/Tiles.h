#pragma once

#include <QByteArray>

namespace Pevra::Sandbox {

/// The PNG of one tile of an endless suburb. A tile always looks the same and fits its neighbours.
QByteArray DrawTile(int x, int y);

} // namespace Pevra::Sandbox
