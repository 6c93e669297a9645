#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/PartnerModel.h"

namespace Pevra {

/// The view model of a page about one partner, which is its navigation parameter.
class PartnerViewModelBase : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_OBJECT(PartnerModel, SelectedPartner)

    PartnerViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame);

    void Initialize(const std::any& parameter) override;

protected:
    /// Goes on to another page about the partner.
    void Show(PageType page);
};

} // namespace Pevra
