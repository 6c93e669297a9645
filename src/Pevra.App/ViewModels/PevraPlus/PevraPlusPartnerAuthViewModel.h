#pragma once

#include "PartnerViewModelBase.h"
#include "Pevra.Contracts/IPevraPlusService.h"

namespace Pevra {

/// Obtains the partner's consent, on its own web page or by way of its app, and tells the cloud.
class PevraPlusPartnerAuthViewModel : public PartnerViewModelBase
{
    Q_OBJECT

public:
    /// False once an attempt has ended without the partner being linked.
    PEVRA_PROPERTY(bool, IsAuthorizing, true)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Back, _back)

    PevraPlusPartnerAuthViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                  std::shared_ptr<IPevraPlusService> pevraPlusService);

    void Cleanup() override;

private:
    Task<> _load();
    Task<> _startDefaultPartnerOauth();
    Task<> _startAppPartner();
    Task<> _authorize(QString code);
    void _back();

    const std::shared_ptr<IPevraPlusService> _pevraPlusService;
};

} // namespace Pevra
