/*
 * Turns the account's billing devices into rows that can be added or removed, then passes the
 * chosen rows and the status to the plan page. The choice is kept only in the IsAdded flags of the
 * rows.
 */
#include "BeginSubscriptionViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

BeginSubscriptionViewModel::BeginSubscriptionViewModel(std::shared_ptr<Messenger> messenger,
                                                       std::shared_ptr<IFrameLocator> frame)
    : PevraViewModelBase(std::move(messenger), std::move(frame))
{}

void BeginSubscriptionViewModel::Initialize(const std::any& parameter)
{
    _subscriptionStatus = std::any_cast<std::shared_ptr<SubscriptionStatus>>(parameter);
    Devices = Map(_subscriptionStatus->Devices, BillingDeviceModel::FromBillingDevice);
    for (const auto& device : Devices) {
        // The flag is set at once, without a question or a request, unlike in
        // CloudRecordingViewModel, where the same signals change a running subscription.
        connect(device.get(), &BillingDeviceModel::OnAdded, this, [](auto* row) { row->IsAdded = true; });
        connect(device.get(), &BillingDeviceModel::OnRemoved, this, [](auto* row) { row->IsAdded = false; });
    }
}

Task<> BeginSubscriptionViewModel::_continue()
{
    // The flags are read at this moment. With none set, a message is shown and the page stays
    // open.
    const auto chosen = Filter(Devices, &BillingDeviceModel::IsAdded);
    if (chosen.empty())
        co_return co_await ShowMessage(
            Resources::Text("BeginSubscriptionViewModel__continue_Please_add_a_device_to_continue_"),
            Resources::Text("BeginSubscriptionViewModel__continue_Cloud_Recording"));
    _frame->Current()->Navigate(Pages::BillingPlanPage,
                                std::make_shared<SubscriptionFunnelModel>(_subscriptionStatus, chosen));
}

} // namespace Pevra

#include "moc_BeginSubscriptionViewModel.cpp"
