#include "PevraPlusPartnerSettingsViewModel.h"

#include "Pevra.App/Common/PageBase.h"
#include "Pevra.App/Pages.h"
#include "Pevra.App/ViewModels/Settings/DeviceViewModel.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

Task<> PevraPlusPartnerSettingsViewModel::_load()
{
    const auto loading = Busy(IsLoading);
    const auto devices = co_await ListDevices();
    const auto shown = _deviceOfDevicePage();
    MultipleDevices = devices.size() > 1 && !shown;
    if (!MultipleDevices)
        SingleDevice = FindFirst(devices, [&](const auto& device) {
                           return !shown || device->Model.Id == *shown;
                       }).value_or(nullptr);
}

void PevraPlusPartnerSettingsViewModel::_linkedDevices()
{
    Show(Pages::PevraPlusPartnerLinkedDevicesPage);
}

Task<> PevraPlusPartnerSettingsViewModel::_removePartner()
{
    const MessageDialog question{
        Resources::Text("PevraPlusPartnerSettingsViewModel__removePartner_Are_you_sure_you_want_to_remove_this_"
                        "Pevra__partner_integration_"),
        Resources::Text("PevraPlusPartnerSettingsViewModel__removePartner_Confirm_Removal"),
        {Resources::Text("PevraCodeString_OK"), Resources::Text("PevraCodeString_Cancel")}};
    if (co_await question.Show() != 0)
        co_return;
    co_await _pevraPlusService->UnAuthorizePartner(SelectedPartner->Id());
    _frame->Current()->Navigate(Pages::PevraPlusWelcomePage);
    // The pages behind are about a partner that is gone.
    _frame->ClearCurrentFrameHistory();
}

std::optional<qint64> PevraPlusPartnerSettingsViewModel::_deviceOfDevicePage() const
{
    if (_frame->Root()->CurrentPageType() != Pages::DevicePage)
        return std::nullopt;
    const auto* page = static_cast<PageBase*>(_frame->Root()->CurrentPage());
    return std::static_pointer_cast<DeviceViewModel>(page->ViewModel())->DeviceId->toLongLong();
}

} // namespace Pevra

#include "moc_PevraPlusPartnerSettingsViewModel.cpp"
