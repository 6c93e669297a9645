#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/SubscriptionFunnelModel.h"

namespace Pevra {

/// The first step of a purchase: the devices that the plan will cover. Nothing is sent yet.
class BeginSubscriptionViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<BillingDeviceModel>, Devices)
    PEVRA_COMMAND(Continue, _continue)

    BeginSubscriptionViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame);

    /// Takes the account's status.
    void Initialize(const std::any& parameter) override;

private:
    Task<> _continue();

    std::shared_ptr<SubscriptionStatus> _subscriptionStatus;
};

} // namespace Pevra
