/*
 * Registers three background tasks: two that refresh the tile, on user presence and on a timer,
 * and one that handles the toast's action. RegisterBackgroundTasks first renews the background
 * access, then registers each task whose name is not yet taken. Running it again is therefore
 * harmless, and failures end in the log instead of reaching the caller.
 */
#include "BackgroundTaskRegistrar.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Tasks/DismissDingHandler.h"
#include "Pevra.Tasks/TileUpdatePoller.h"

namespace Pevra {

namespace {

// _ensureTaskIsRegistered recognises a task by these names. Renaming one registers a new task, and
// nothing here removes the one with the old name.
constexpr auto TileUpdateUserPresentName = "Pevra.TileUpdatePoller.UserPresent";
constexpr auto TileUpdateIntervalName = "Pevra.TileUpdatePoller.Interval";
constexpr auto DismissDingName = "Pevra.DismissDingHandler.ToastAction";

} // namespace

BackgroundTaskRegistrar::BackgroundTaskRegistrar(std::shared_ptr<IUserHardwareService> userHardwareService,
                                                 std::shared_ptr<IConfigurationService> configurationService,
                                                 std::shared_ptr<IAppMetadataService> appMetadataService)
    : _userHardwareService(std::move(userHardwareService)), _configurationService(std::move(configurationService)),
      _appMetadataService(std::move(appMetadataService))
{}

Task<> BackgroundTaskRegistrar::RegisterBackgroundTasks()
{
    using enum BackgroundTriggerKind;
    try {
        co_await _renewAccess();
        // The timer's interval: 30 minutes on a phone, 15 elsewhere.
        const int minutes = _userHardwareService->IsPhone() ? 30 : 15;
        _ensureTaskIsRegistered({TileUpdateUserPresentName, TileUpdatePoller::EntryPoint, {UserPresent}});
        _ensureTaskIsRegistered({TileUpdateIntervalName, TileUpdatePoller::EntryPoint, {Time, minutes}});
        _ensureTaskIsRegistered({DismissDingName, DismissDingHandler::EntryPoint, {ToastAction}});
        _log.Info("Background Tasks Registered...");
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to register the background tasks");
    }
}

Task<> BackgroundTaskRegistrar::_renewAccess()
{
    const auto version = _appMetadataService->Version();
    // Access is given up and asked for anew when the version changes: with "1.0" stored and "1.1"
    // running, it is removed once and "1.1" is stored.
    if (_configurationService->Get(ConfigurationKeys::BackgroundTaskAuthorizedVersion) != version) {
        co_await BackgroundExecutionManager::RemoveAccess();
        // Stored only after the removal has succeeded, so a failed removal is tried again next
        // time.
        _configurationService->Set(ConfigurationKeys::BackgroundTaskAuthorizedVersion, version);
    }
    // Caught here and not in the caller, so that a refusal does not prevent the registrations that
    // follow.
    try {
        BackgroundExecutionManager::RequestAccess();
    } catch (const std::exception& error) {
        _log.Error(error, "Background access was not granted");
    }
}

void BackgroundTaskRegistrar::_ensureTaskIsRegistered(const BackgroundTaskRegistration& registration) const
{
    const auto registered = BackgroundExecutionManager::AllTasks();
    // Only the name is compared, so a task that is already registered keeps its trigger even if
    // the one passed in differs.
    if (std::ranges::count(registered, registration.Name, &BackgroundTaskRegistration::Name) > 0) {
        _log.Info("Background task is already registered: {0}", registration.Name);
        return;
    }
    _log.Info("Registering background task: {0}", registration.Name);
    BackgroundExecutionManager::Register(registration);
}

} // namespace Pevra
