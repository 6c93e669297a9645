#pragma once

#include "PartnerViewModelBase.h"

namespace Pevra {

/// Shows a partner's introduction, slide by slide, and then leads to its authorisation.
class PevraPlusPartnerSlidesViewModel : public PartnerViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, SelectedSlideUri)
    /// From 1 to SlideCount.
    PEVRA_PROPERTY(int, Position)
    PEVRA_PROPERTY(int, SlideCount)
    PEVRA_COMMAND(MoveNext, _moveNext)

    using PartnerViewModelBase::PartnerViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    void _moveNext();
};

} // namespace Pevra
