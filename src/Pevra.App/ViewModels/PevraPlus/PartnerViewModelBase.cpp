#include "PartnerViewModelBase.h"

namespace Pevra {

PartnerViewModelBase::PartnerViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame)
    : PevraViewModelBase(std::move(messenger), std::move(frame))
{}

void PartnerViewModelBase::Initialize(const std::any& parameter)
{
    SelectedPartner = std::any_cast<std::shared_ptr<PartnerModel>>(parameter);
}

void PartnerViewModelBase::Show(PageType page)
{
    _frame->Current()->Navigate(page, SelectedPartner.Get());
}

} // namespace Pevra

#include "moc_PartnerViewModelBase.cpp"
