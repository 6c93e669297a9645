/*
 * Brings the hardware, configuration and metadata services together to decide how the background
 * tasks are registered: the hardware sets the interval, and the stored version tells whether
 * access must be renewed. The single public call is meant to be repeatable.
 */
#pragma once

#include "IBackgroundTaskRegistrar.h"

#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Platform/Lifecycle/BackgroundExecutionManager.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Registers the tile's refreshes and the toast's dismiss action, once, and sees to it that the task host runs.
class BackgroundTaskRegistrar : public IBackgroundTaskRegistrar, public Owner
{
public:
    BackgroundTaskRegistrar(std::shared_ptr<IUserHardwareService> userHardwareService,
                            std::shared_ptr<IConfigurationService> configurationService,
                            std::shared_ptr<IAppMetadataService> appMetadataService);

    Task<> RegisterBackgroundTasks() override;

private:
    // Runs before the registrations; a refused request is logged, while a failed removal reaches
    // the caller.
    Task<> _renewAccess();
    // Does nothing if a task of that name exists.
    void _ensureTaskIsRegistered(const BackgroundTaskRegistration& registration) const;

    Logger _log{"BackgroundTaskRegistrar"};
    const std::shared_ptr<IUserHardwareService> _userHardwareService;
    const std::shared_ptr<IConfigurationService> _configurationService;
    const std::shared_ptr<IAppMetadataService> _appMetadataService;
};

} // namespace Pevra
