#include "PevraPlusAddPartnerViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

PevraPlusAddPartnerViewModel::PevraPlusAddPartnerViewModel(std::shared_ptr<Messenger> messenger,
                                                           std::shared_ptr<IFrameLocator> frame)
    : PevraViewModelBase(std::move(messenger), std::move(frame))
{}

void PevraPlusAddPartnerViewModel::Initialize(const std::any& parameter)
{
    if (const auto partners = ParameterAs<std::vector<std::shared_ptr<PartnerModel>>>(parameter))
        Partners = Filter(*partners, [](const auto& partner) {
            return !partner->Model.AppUri.isEmpty() || !partner->Model.OauthUrl.isEmpty();
        });
    NoPartnersAvailable = Partners.IsEmpty();
}

Task<> PevraPlusAddPartnerViewModel::_selectedPartnerChanged(std::shared_ptr<PartnerModel> partner)
{
    if (partner->IsAuthorized) {
        const auto text =
            Resources::Text("PevraPlusAddPartnerViewModel__selectedPartnerChanged__has_already_been_added_"
                            "to_your_Pevra__list_of_partners");
        co_return co_await ShowMessage(Format("{0} {1}", partner->Model.Name, text));
    }
    _frame->Current()->Navigate(
        partner->Model.Slides.empty() ? Pages::PevraPlusPartnerAuthPage : Pages::PevraPlusPartnerSlidesPage, partner);
}

} // namespace Pevra

#include "moc_PevraPlusAddPartnerViewModel.cpp"
