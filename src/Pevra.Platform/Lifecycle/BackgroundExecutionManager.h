#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

#include <vector>

namespace Pevra {

enum class BackgroundTriggerKind { UserPresent, Time, ToastAction };

/// When a background task runs. A trigger fires again and again.
struct BackgroundTrigger
{
    BackgroundTriggerKind Kind = BackgroundTriggerKind::UserPresent;
    /// The period of a time trigger.
    int Minutes = 0;

    bool operator==(const BackgroundTrigger&) const = default;
};

struct BackgroundTaskRegistration
{
    QString Name;
    /// The name under which the task host knows the task.
    QString EntryPoint;
    BackgroundTrigger Trigger;

    bool operator==(const BackgroundTaskRegistration&) const = default;
};

/// Lets tasks run while the application is closed. The registrations are kept in the data folder, where the task
/// host, `pevra-tasks`, watches them.
namespace BackgroundExecutionManager {

/// Starts the task host, and has the desktop start it at every login. An autostart entry that the user has switched
/// off stays so.
void RequestAccess();
/// Ends the task host, which an update has left running the old program. The registrations stay.
Task<> RemoveAccess();

std::vector<BackgroundTaskRegistration> AllTasks();
void Register(const BackgroundTaskRegistration& registration);

} // namespace BackgroundExecutionManager

} // namespace Pevra
