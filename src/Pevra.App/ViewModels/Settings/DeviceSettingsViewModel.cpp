#include "DeviceSettingsViewModel.h"

#include "Pevra.App/Common/AddressLines.h"
#include "Pevra.App/Common/DeviceChange.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/Resources.h"

#include <QtMath>

namespace Pevra {

void DeviceSettingsViewModel::Initialize(const std::any& parameter)
{
    DeviceEditorViewModelBase::Initialize(parameter);
    DeviceName = Model->Description;
    Volume = Model->Settings.DoorbellVolume;
    CallAlerts = Model->Subscribed;
    MotionAlerts = Model->SubscribedMotions;
    BatteryLife = Format("{0}%", Model->BatteryLife);
    Address = AddressLines(Model->Address);
    IsHwbv1 = DeviceKinds::IsHardWiredFamily(Model->Kind);
    ShowLiveViewSettings =
        !IsHwbv1 && Model->Features.EnableLiveViewSettings && (IsMountoCam || !Model->ExternalConnection);
}

Task<MessageDialog> DeviceSettingsViewModel::SendChanges()
{
    const QString name = DeviceName;
    const double volume = Volume;
    co_await _sendAlerts(CallAlerts, MotionAlerts);

    const bool isVolumeChanged = volume != Model->Settings.DoorbellVolume;
    if (!IsOwner || (name == Model->Description && !isVolumeChanged))
        co_return SavedMessage();
    co_await SaveDeviceChange(_pevraDeviceService, Model, [name, volume](PevraDevice& device) {
        device.Description = name;
        device.Settings.DoorbellVolume = qCeil(volume);
    });
    co_return isVolumeChanged ? _deviceActionMessage() : SavedMessage();
}

Task<> DeviceSettingsViewModel::_remove()
{
    if (!co_await Confirm(
            Resources::Text("DeviceSettingsViewModel__remove_Are_you_sure_you_want_to_remove_this_device_")))
        co_return;
    const auto finishing = KeepAlive();
    const auto removing = Busy(IsSaving);
    co_await _pevraDeviceService->Delete(Model->Id);
    if (!IsRetired())
        _frame->Home();
}

void DeviceSettingsViewModel::_changeLocation()
{
    _frame->Current()->Navigate(Pages::DeviceLocationPage, Model);
}

void DeviceSettingsViewModel::_kitSettings()
{
    _frame->Current()->Navigate(Pages::DoorbellKitPage, Model);
}

void DeviceSettingsViewModel::_liveViewSettings()
{
    _frame->Current()->Navigate(Pages::LiveViewSettingsPage, Model);
}

Task<> DeviceSettingsViewModel::_sendAlerts(bool forCalls, bool forMotion)
{
    auto& service = *_pevraDeviceService;
    if (forCalls != Model->Subscribed) {
        co_await (forCalls ? service.SubscribeAlerts(Model->Id) : service.UnsubscribeAlerts(Model->Id));
        Model->Subscribed = forCalls;
    }
    if (forMotion != Model->SubscribedMotions) {
        co_await (forMotion ? service.SubscribeMotions(Model->Id) : service.UnsubscribeMotions(Model->Id));
        Model->SubscribedMotions = forMotion;
    }
}

MessageDialog DeviceSettingsViewModel::_deviceActionMessage() const
{
    const auto* key =
        IsMountoCam
            ? "DeviceSettingsViewModel__save_Your_changes_will_take_effect_the_next_time_your_Mounto_Cam_detects_motion_"
            : "DeviceSettingsViewModel__save_To_save_your_settings_please_push_the_front_button_on_your_Pevra_doorbell_";
    return {
        Resources::Text(key), Resources::Text("PevraCodeString_Save"), {Resources::Text("PevraCodeString_Continue")}};
}

} // namespace Pevra

#include "moc_DeviceSettingsViewModel.cpp"
