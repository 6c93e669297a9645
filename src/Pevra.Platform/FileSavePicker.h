#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QStandardPaths>

#include <optional>

namespace Pevra {

/// Asks the user where to save a file, in the desktop's file dialog or, where it offers none, in Qt's.
struct FileSavePicker
{
    QString FileTypeLabel;
    /// With its dot. It is added to a name that has none.
    QString Extension;
    QStandardPaths::StandardLocation SuggestedStartLocation = QStandardPaths::DocumentsLocation;
    QString SuggestedFileName;

    /// The path, which is free or which the user has agreed to replace; none when the user cancels.
    Task<std::optional<QString>> PickSaveFile() const;
};

} // namespace Pevra
