#pragma once

#include "Pevra.Toolkit/Format.h"

/// The texts of Resources/en.texts.
namespace Pevra::Resources {

/// A key without a text is a mistake in the program: it gives a warning, and the key itself.
QString Text(const QString& key);

/// The text with the arguments in its places "{0}", "{1}", ...
template <typename... Arguments>
QString Text(const QString& key, const Arguments&... arguments)
{
    return Format(Text(key), arguments...);
}

} // namespace Pevra::Resources
