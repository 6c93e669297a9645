/*
 * Ties each subscription page's identifier to the view model type that serves it, using the
 * activator that the caller passes in. Another page in this group needs a registration of its own
 * here.
 */
#include "BeginSubscriptionViewModel.h"
#include "BillingPlanViewModel.h"
#include "CloudRecordingViewModel.h"
#include "CreditCardViewModel.h"
#include "PaymentMethodsViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"

namespace Pevra {

void AddSubscriptionPages(ViewModelActivator& pages)
{
    pages.Add<BeginSubscriptionViewModel>(Pages::BeginSubscriptionPage);
    pages.Add<BillingPlanViewModel>(Pages::BillingPlanPage);
    pages.Add<CloudRecordingViewModel>(Pages::CloudRecordingPage);
    pages.Add<CreditCardViewModel>(Pages::CreditCardPage);
    pages.Add<PaymentMethodsViewModel>(Pages::PaymentMethodsPage);
}

} // namespace Pevra
