#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/SubscriptionFunnelModel.h"

namespace Pevra {

/// The second step of a purchase: the plan, with its price for the chosen devices.
class BillingPlanViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    /// How many devices were chosen.
    PEVRA_PROPERTY(QString, Summary)
    PEVRA_PROPERTY(QString, SummaryAmount)
    PEVRA_LIST(std::shared_ptr<SubscriptionPlanModel>, Plans)
    PEVRA_OBJECT(SubscriptionPlanModel, SelectedPlan)
    PEVRA_COMMAND(PlanSelected, _planSelected)
    PEVRA_COMMAND(Continue, _continue)

    BillingPlanViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame);

    void Initialize(const std::any& parameter) override;

private:
    void _planSelected(std::shared_ptr<SubscriptionPlanModel> plan);
    Task<> _continue();

    std::shared_ptr<SubscriptionFunnelModel> _model;
};

} // namespace Pevra
