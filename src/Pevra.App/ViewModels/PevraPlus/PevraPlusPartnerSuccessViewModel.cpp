#include "PevraPlusPartnerSuccessViewModel.h"

#include "Pevra.App/Pages.h"

namespace Pevra {

void PevraPlusPartnerSuccessViewModel::_integrationSettings()
{
    Show(Pages::PevraPlusPartnerSettingsPage);
}

void PevraPlusPartnerSuccessViewModel::_deviceList()
{
    _frame->Current()->Navigate(Pages::HistoryPage);
}

} // namespace Pevra

#include "moc_PevraPlusPartnerSuccessViewModel.cpp"
