#pragma once

#include "Pevra.Models/Media.h"

namespace Pevra {

/// The file extension for the content type: ".mp4" for "video/mp4", whatever its parameters.
inline QString Extension(const Media& media)
{
    return '.' + media.ContentType.section(';', 0, 0).section('/', -1).trimmed();
}

} // namespace Pevra
