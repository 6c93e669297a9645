#include "PevraPlusPartnerSlidesViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

void PevraPlusPartnerSlidesViewModel::Initialize(const std::any& parameter)
{
    PartnerViewModelBase::Initialize(parameter);
    const auto& slides = SelectedPartner->Model.Slides;
    SlideCount = int(slides.size());
    Position = slides.at(0).Position;
    SelectedSlideUri = slides.at(0).Url;
}

void PevraPlusPartnerSlidesViewModel::_moveNext()
{
    if (Position >= SlideCount)
        return Show(Pages::PevraPlusPartnerAuthPage);
    Position = std::max(Position + 1, 1);
    if (const auto slide =
            FindFirst(SelectedPartner->Model.Slides, [this](const auto& one) { return one.Position == Position; }))
        SelectedSlideUri = slide->Url;
}

} // namespace Pevra

#include "moc_PevraPlusPartnerSlidesViewModel.cpp"
