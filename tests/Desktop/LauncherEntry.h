#pragma once

#include "Pevra.Platform/Files.h"

#include <QStandardPaths>

/// The user's own launcher entry, which shows the live tile.
namespace Pevra::Testing::LauncherEntry {

inline QString Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/pevra.desktop";
}

inline QString Text()
{
    return Files::Read(Path()).value_or("");
}

inline QString Comment()
{
    return Text().section("\nComment=", 1).section('\n', 0, 0);
}

} // namespace Pevra::Testing::LauncherEntry
