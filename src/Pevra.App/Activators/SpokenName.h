#pragma once

#include <QString>

namespace Pevra {

/// What is left of a spoken sentence, in lower case, without the application's name and the words around a device's.
QString SpokenName(const QString& sentence);

} // namespace Pevra
