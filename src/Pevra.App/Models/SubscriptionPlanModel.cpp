/*
 * Turns a plan into a row with a tidied name and a price text.
 */
#include "SubscriptionPlanModel.h"

#include "Pevra.App/Common/Currency.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

std::shared_ptr<SubscriptionPlanModel> SubscriptionPlanModel::FromSubscriptionPlan(const SubscriptionPlan& plan)
{
    auto row = std::make_shared<SubscriptionPlanModel>();
    row->Model = plan;
    // "GOLD PLAN" becomes "Gold plan"; an empty name stays empty, as left and mid allow for it.
    row->Name = plan.Name.left(1).toUpper() + plan.Name.mid(1).toLower();
    row->Description = Resources::Text("SubscriptionPlanModel_Price", CurrencyText(plan.Amount, 0));
    return row;
}

} // namespace Pevra

#include "moc_SubscriptionPlanModel.cpp"
