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
    // The partner is linked: going back would only lead through its pages again.
    _frame->Current()->SetWayBack();
}

} // namespace Pevra

#include "moc_PevraPlusPartnerSuccessViewModel.cpp"
