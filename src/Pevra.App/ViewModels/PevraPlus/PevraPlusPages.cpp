#include "Pevra.App/Common/ViewModelActivator.h"
#include "PevraPlusAddPartnerViewModel.h"
#include "PevraPlusPartnerAuthViewModel.h"
#include "PevraPlusPartnerLinkedDevicesViewModel.h"
#include "PevraPlusPartnerSettingsViewModel.h"
#include "PevraPlusPartnerSlidesViewModel.h"
#include "PevraPlusPartnerSuccessViewModel.h"
#include "PevraPlusWelcomeViewModel.h"

namespace Pevra {

void AddPevraPlusPages(ViewModelActivator& pages)
{
    pages.Add<PevraPlusWelcomeViewModel>(Pages::PevraPlusWelcomePage);
    pages.Add<PevraPlusAddPartnerViewModel>(Pages::PevraPlusAddPartnerPage);
    pages.Add<PevraPlusPartnerSlidesViewModel>(Pages::PevraPlusPartnerSlidesPage);
    pages.Add<PevraPlusPartnerAuthViewModel>(Pages::PevraPlusPartnerAuthPage);
    pages.Add<PevraPlusPartnerSuccessViewModel>(Pages::PevraPlusPartnerSuccessPage);
    pages.Add<PevraPlusPartnerSettingsViewModel>(Pages::PevraPlusPartnerSettingsPage);
    pages.Add<PevraPlusPartnerLinkedDevicesViewModel>(Pages::PevraPlusPartnerLinkedDevicesPage);
}

} // namespace Pevra
