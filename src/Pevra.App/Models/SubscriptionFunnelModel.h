#pragma once

#include "BillingDeviceModel.h"
#include "SubscriptionPlanModel.h"

namespace Pevra {

/// A purchase under way, handed from page to page as a shared_ptr.
struct SubscriptionFunnelModel
{
    std::shared_ptr<SubscriptionStatus> Status;
    std::vector<std::shared_ptr<BillingDeviceModel>> SelectedDevices;
    /// None until one is chosen.
    std::shared_ptr<SubscriptionPlanModel> SelectedPlan;
};

} // namespace Pevra
