#include "DeviceEditorViewModelBase.h"

#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

DeviceEditorViewModelBase::DeviceEditorViewModelBase(std::shared_ptr<Messenger> messenger,
                                                     std::shared_ptr<IFrameLocator> frame,
                                                     std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _pevraDeviceService(std::move(pevraDeviceService))
{
    Save.EnableWhen([this] { return !IsSaving; }, IsSaving);
}

void DeviceEditorViewModelBase::Initialize(const std::any& parameter)
{
    Model = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value();
    IsOwner = Model->IsOwner;
    IsDoorbell = DeviceKinds::IsDoorbellFamily(Model->Kind) || DeviceKinds::IsHardWiredFamily(Model->Kind);
    IsMountoCam = DeviceKinds::IsMountoCamFamily(Model->Kind);
}

MessageDialog DeviceEditorViewModelBase::SavedMessage()
{
    return {.Content = Resources::Text("DeviceSettingsViewModel__save_Your_new_settings_have_been_saved_")};
}

Task<> DeviceEditorViewModelBase::_save()
{
    const auto finishing = KeepAlive();
    MessageDialog outcome;
    {
        const auto saving = Busy(IsSaving);
        outcome = co_await SendChanges();
    }
    _messenger->Send(Model);
    co_await outcome.Show();
}

} // namespace Pevra

#include "moc_DeviceEditorViewModelBase.cpp"
