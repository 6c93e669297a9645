#pragma once

#include <QString>

#include <typeindex>

namespace Pevra {

/// A type's name as the source spells it, for messages.
QString TypeName(std::type_index type);

} // namespace Pevra
