#include "ZoneEditorViewModelBase.h"

#include "Pevra.App/Common/DeviceChange.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

namespace {

constexpr auto SavedOnCamera =
    "MotionZonesViewModel__save_Your_changes_will_take_effect_the_next_time_your_Mounto_Cam_detects_motion_";
constexpr auto SavedOnDoorbell =
    "MotionZonesViewModel__save_To_save_your_settings_please_push_the_front_button_on_your_Pevra_doorbell_";

} // namespace

ZoneEditorViewModelBase::ZoneEditorViewModelBase(std::shared_ptr<Messenger> messenger,
                                                 std::shared_ptr<IFrameLocator> frame,
                                                 std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _pevraDeviceService(std::move(pevraDeviceService))
{}

void ZoneEditorViewModelBase::Initialize(const std::any& parameter)
{
    _device = std::any_cast<std::shared_ptr<PevraDevice>>(parameter);
    IsMountoCam = DeviceKinds::IsMountoCamFamily(_device->Kind);
}

Task<> ZoneEditorViewModelBase::SaveAndConfirm(std::function<void(PevraDevice&)> change)
{
    const auto finishing = KeepAlive();
    {
        const auto saving = Busy(IsSaving);
        co_await SaveDeviceChange(_pevraDeviceService, _device, change);
    }
    const MessageDialog saved{Resources::Text(IsMountoCam ? SavedOnCamera : SavedOnDoorbell),
                              Resources::Text("MotionZonesViewModel__save_Save_Settings"),
                              {Resources::Text("PevraCodeString_Continue")}};
    co_await saved.Show();
}

} // namespace Pevra

#include "moc_ZoneEditorViewModelBase.cpp"
