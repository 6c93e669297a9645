#include "PevraPlusWelcomeViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

PevraPlusWelcomeViewModel::PevraPlusWelcomeViewModel(std::shared_ptr<Messenger> messenger,
                                                     std::shared_ptr<IFrameLocator> frame,
                                                     std::shared_ptr<IPevraPlusService> pevraPlusService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _pevraPlusService(std::move(pevraPlusService))
{}

Task<> PevraPlusWelcomeViewModel::_load()
{
    _partners = Map(co_await _pevraPlusService->GetPartners(), PartnerModel::FromPartner);
    AuthorizedPartners = Filter(_partners, &PartnerModel::IsAuthorized);
    NoAuthorizedPartners = AuthorizedPartners.IsEmpty();
    HasAuthorizedPartners = !NoAuthorizedPartners;
}

void PevraPlusWelcomeViewModel::_addPartner()
{
    _frame->Current()->Navigate(Pages::PevraPlusAddPartnerPage, _partners);
}

void PevraPlusWelcomeViewModel::_selectedPartnerChanged(std::shared_ptr<PartnerModel> partner)
{
    _frame->Current()->Navigate(Pages::PevraPlusPartnerSettingsPage, partner);
}

} // namespace Pevra

#include "moc_PevraPlusWelcomeViewModel.cpp"
