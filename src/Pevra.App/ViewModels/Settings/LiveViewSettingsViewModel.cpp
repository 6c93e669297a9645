/*
 * Copies a device's live view switch and power level into the page, and writes them back through
 * SaveDeviceChange when the editor sends its changes. The level stays a plain string all the way;
 * the four level flags are derived from it once, in Initialize, and do not follow a later choice.
 */
#include "LiveViewSettingsViewModel.h"

#include "Pevra.App/Common/DeviceChange.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Launcher.h"

namespace Pevra {

void LiveViewSettingsViewModel::Initialize(const std::any& parameter)
{
    DeviceEditorViewModelBase::Initialize(parameter);
    // Here a hard-wired doorbell is one of the models, not any kind of the family.
    IsDoorbell = DeviceKinds::IsDoorbellFamily(Model->Kind) || DeviceKinds::IsHardWiredModel(Model->Kind.toLower());
    const auto& level = Model->Settings.LiveViewSetting;
    LiveViewEnabled = Model->Settings.EnableVod;
    SelectedPowerSetting = level;
    // At most one flag is set, and a level outside these four sets none. The medium level is
    // spelled "middle".
    IsLow = level == "low";
    IsMedium = level == "middle";
    IsHigh = level == "high";
    IsHighest = level == "highest";
}

Task<MessageDialog> LiveViewSettingsViewModel::SendChanges()
{
    // The lambda takes copies of both values before the wait begins, so what the user changes on
    // the page meanwhile does not slip into this save.
    co_await SaveDeviceChange(
        _pevraDeviceService, Model,
        [isEnabled = LiveViewEnabled.Get(), level = SelectedPowerSetting.Get()](PevraDevice& device) {
            device.Settings.EnableVod = isEnabled;
            device.Settings.LiveViewSetting = level;
        });
    co_return SavedMessage();
}

void LiveViewSettingsViewModel::_buySolar()
{
    Launcher::Launch(QUrl(Deployment::Current().Web.Site + "/solarpanel"));
}

} // namespace Pevra

#include "moc_LiveViewSettingsViewModel.cpp"
