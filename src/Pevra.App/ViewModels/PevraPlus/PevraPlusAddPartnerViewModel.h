#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/PartnerModel.h"

namespace Pevra {

/// Offers those of the given partners that can be added from this machine.
class PevraPlusAddPartnerViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<PartnerModel>, Partners)
    PEVRA_PROPERTY(bool, NoPartnersAvailable)
    PEVRA_COMMAND(SelectedPartnerChanged, _selectedPartnerChanged)

    PevraPlusAddPartnerViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _selectedPartnerChanged(std::shared_ptr<PartnerModel> partner);
};

} // namespace Pevra
