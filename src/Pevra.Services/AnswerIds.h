#pragma once

#include <QString>

namespace Pevra {

/// The answer with the whole number of every member "id", at any depth and however it is spaced, written as a text,
/// so that an id keeps all 64 bits. Strings are left as they are, and so is every other number. One pass.
QString WithIdsAsText(const QString& answer);

} // namespace Pevra
