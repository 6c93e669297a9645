#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/PartnerModel.h"
#include "Pevra.Contracts/IPevraPlusService.h"

namespace Pevra {

/// Lists the partners that the account has linked.
class PevraPlusWelcomeViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<PartnerModel>, AuthorizedPartners)
    /// Both are false until the list has been read.
    PEVRA_PROPERTY(bool, HasAuthorizedPartners)
    PEVRA_PROPERTY(bool, NoAuthorizedPartners)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(AddPartner, _addPartner)
    PEVRA_COMMAND(SelectedPartnerChanged, _selectedPartnerChanged)

    PevraPlusWelcomeViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                              std::shared_ptr<IPevraPlusService> pevraPlusService);

private:
    Task<> _load();
    void _addPartner();
    void _selectedPartnerChanged(std::shared_ptr<PartnerModel> partner);

    const std::shared_ptr<IPevraPlusService> _pevraPlusService;
    std::vector<std::shared_ptr<PartnerModel>> _partners;
};

} // namespace Pevra
