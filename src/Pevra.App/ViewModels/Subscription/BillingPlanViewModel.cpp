/*
 * Takes the funnel model from the device step, lists the plans and prices the selected one for the
 * chosen devices. The selection is written into that same model, because the card page receives
 * nothing else and reads the plan and the devices from it.
 */
#include "BillingPlanViewModel.h"

#include "Pevra.App/Common/Currency.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

BillingPlanViewModel::BillingPlanViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame)
    : PevraViewModelBase(std::move(messenger), std::move(frame))
{}

void BillingPlanViewModel::Initialize(const std::any& parameter)
{
    _model = std::any_cast<std::shared_ptr<SubscriptionFunnelModel>>(parameter);
    const auto count = _model->SelectedDevices.size();
    // Only a count of 1 has a complete text of its own; other counts are put in front of the
    // plural words.
    Summary = count == 1 ? Resources::Text("BillingPlanViewModel_Initialize__1_active_device")
                         : Format("{0} {1}", count, Resources::Text("BillingPlanViewModel_Initialize_active_devices"));
    Plans = Map(_model->Status->Plans, SubscriptionPlanModel::FromSubscriptionPlan);
}

void BillingPlanViewModel::_planSelected(std::shared_ptr<SubscriptionPlanModel> plan)
{
    // Both places are needed: the card page reads the plan from the model, while _continue tests
    // the property.
    SelectedPlan = _model->SelectedPlan = plan;
    // The amount is per device, so a plan of 5.00 with 3 devices shows 15.00.
    SummaryAmount = CurrencyText(plan->Model.Amount * double(_model->SelectedDevices.size()));
}

Task<> BillingPlanViewModel::_continue()
{
    const auto& billing = _model->Status->Billing;
    if (!SelectedPlan) {
        co_await ShowMessage(
            Resources::Text("BillingPlanViewModel__continue_Please_select_a_billing_plan_to_continue_"),
            Resources::Text("BillingPlanViewModel__continue_Cloud_Recording"));
    } else if ((billing && billing->Plan && billing->Plan->IsPaid) || SelectedPlan->Model.Amount == 0) {
        co_await ShowMessage(Resources::Text("BillingPlanViewModel__continue_Your_subscription_has_been_activated_"),
                             Resources::Text("BillingPlanViewModel__continue_Success"));
        _frame->Home();
    } else {
        _frame->Current()->Navigate(Pages::CreditCardPage, _model);
    }
}

} // namespace Pevra

#include "moc_BillingPlanViewModel.cpp"
