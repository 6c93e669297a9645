#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

#include <optional>

namespace Pevra {

/// What one run of a background task is told.
struct BackgroundTaskInstance
{
    /// The argument of the toast's action, when that is what triggered the run.
    std::optional<QString> ToastArgument;
};

/// Work that the task host does without the application's window. Each run gets a new instance.
class IBackgroundTask
{
public:
    virtual ~IBackgroundTask() = default;

    virtual Task<> Run(BackgroundTaskInstance instance) = 0;
};

} // namespace Pevra
