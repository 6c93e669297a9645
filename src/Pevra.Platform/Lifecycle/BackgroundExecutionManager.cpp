#include "BackgroundExecutionManager.h"

#include "DesktopEntry.h"
#include "SingleInstance.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Json.h"
#include "Pevra.Toolkit/Logger.h"

#include <QStandardPaths>

namespace Pevra {

namespace {

const QStringList TriggerNames{"UserPresent", "Time", "ToastAction"};

QString RegistrationsPath()
{
    return AppFolders::Data() + "/background-tasks.json";
}

Json ToJson(const BackgroundTaskRegistration& task)
{
    return {{"Name", task.Name},
            {"EntryPoint", task.EntryPoint},
            {"Trigger", TriggerNames[qToUnderlying(task.Trigger.Kind)]},
            {"Minutes", task.Trigger.Minutes}};
}

BackgroundTaskRegistration FromJson(const Json& task)
{
    const auto kind = TriggerNames.indexOf(task.at("Trigger").get<QString>());
    const BackgroundTrigger trigger{static_cast<BackgroundTriggerKind>(kind), task.at("Minutes").get<int>()};
    if (kind < 0 || (trigger.Kind == BackgroundTriggerKind::Time && trigger.Minutes < 1))
        throw Exception("A trigger is not valid");
    return {task.at("Name").get<QString>(), task.at("EntryPoint").get<QString>(), trigger};
}

void EnsureAutostartEntry()
{
    const auto path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/pevra-tasks.desktop";
    if (DesktopEntry::LoadIfUsable(path))
        return;

    DesktopEntry entry;
    entry.Set("Type", "Application");
    entry.Set("Name", Resources::Text("BackgroundTasks_Name"));
    entry.Set("Comment", Resources::Text("BackgroundTasks_Comment"));
    entry.Set("Icon", Program::Application().Name);
    entry.SetProgram(Program::TaskHost());
    entry.Save(path);
}

} // namespace

void BackgroundExecutionManager::RequestAccess()
{
    EnsureAutostartEntry();
    if (!SingleInstance::IsRunning(Program::TaskHost()))
        Program::TaskHost().Start();
}

Task<> BackgroundExecutionManager::RemoveAccess()
{
    return SingleInstance::HandOver(Program::TaskHost(), {"--stop"});
}

std::vector<BackgroundTaskRegistration> BackgroundExecutionManager::AllTasks()
{
    try {
        return Map(Json::parse(Files::Read(RegistrationsPath()).value_or("[]").toStdString()), FromJson);
    } catch (const std::exception& error) {
        Logger("BackgroundExecutionManager").Error(error, "The registered background tasks cannot be read");
        return {};
    }
}

void BackgroundExecutionManager::Register(const BackgroundTaskRegistration& registration)
{
    auto tasks = AllTasks();
    tasks.push_back(registration);
    Files::Replace(RegistrationsPath(), JsonText(Map(tasks, ToJson)).toUtf8());
}

} // namespace Pevra
