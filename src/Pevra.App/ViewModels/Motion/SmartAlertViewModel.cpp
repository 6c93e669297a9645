#include "SmartAlertViewModel.h"

#include "Pevra.App/Common/DeviceChange.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

SmartAlertViewModel::SmartAlertViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                         std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _pevraDeviceService(std::move(pevraDeviceService))
{
    Save.EnableWhen([this] { return _chosenPosition() < PresetCount; }, SmartAlertFrequent, SmartAlertStandard,
                    PresetCount);
}

void SmartAlertViewModel::Initialize(const std::any& parameter)
{
    _device = std::any_cast<std::shared_ptr<PevraDevice>>(parameter);
    const auto& presets = _device->Settings.MotionSnoozePresets;
    const auto position =
        QStringList(presets.begin(), presets.end()).indexOf(_device->Settings.MotionSnoozePresetProfile);
    // A nameless preset could only be sent as an empty profile, so the choices end before the first.
    PresetCount = static_cast<int>(std::ranges::find(presets, QString()) - presets.begin());
    SmartAlertFrequent = position == 0;
    SmartAlertLight = position == 2;
    SmartAlertStandard = !SmartAlertFrequent && !SmartAlertLight;
    // Only now, so that the stored choice brings no warning.
    SmartAlertFrequent.OnChanged([this] { return _warnOfBatteryLife(); });
}

int SmartAlertViewModel::_chosenPosition() const
{
    return SmartAlertFrequent ? 0 : SmartAlertStandard ? 1 : 2;
}

Task<> SmartAlertViewModel::_warnOfBatteryLife()
{
    if (!SmartAlertFrequent)
        co_return;
    co_await ShowMessage(
        Resources::Text("SmartAlertViewModel_OnPropertyChanged_Selecting_this_profile_may_decrease_your_battery_life"),
        Resources::Text("PevraCodeString_Warning"));
}

Task<> SmartAlertViewModel::_save()
{
    const auto finishing = KeepAlive();
    const auto profile = _device->Settings.MotionSnoozePresets.at(_chosenPosition());
    {
        const auto saving = Busy(IsSaving);
        co_await SaveDeviceChange(_pevraDeviceService, _device, [profile](PevraDevice& device) {
            device.Settings.MotionSnoozePresetProfile = profile;
        });
    }
    const MessageDialog saved{
        Resources::Text(
            "SmartAlertViewModel__save_To_save_your_settings_please_push_the_front_button_on_your_Pevra_doorbell_"),
        Resources::Text("PevraCodeString_Save"),
        {Resources::Text("PevraCodeString_Continue")}};
    co_await saved.Show();
}

} // namespace Pevra

#include "moc_SmartAlertViewModel.cpp"
