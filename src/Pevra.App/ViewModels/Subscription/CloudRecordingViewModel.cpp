/*
 * Changes the devices and the plan of a subscription. A change that is sent to the service is
 * written to the shared status in _model only once the service accepts it; the row or the selected
 * plan is then set again from that status, which also undoes a refused change on the page.
 * Initialize must come before _load, which reads the status.
 */
#include "CloudRecordingViewModel.h"

#include "CloudRecordingDialogs.h"
#include "Pevra.App/Common/Currency.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

using namespace CloudRecordingDialogs;

CloudRecordingViewModel::CloudRecordingViewModel(std::shared_ptr<Messenger> messenger,
                                                 std::shared_ptr<IFrameLocator> frame,
                                                 std::shared_ptr<ISubscriptionService> subscriptionService,
                                                 std::shared_ptr<ICreditCardService> creditCardService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _subscriptionService(std::move(subscriptionService)),
      _creditCardService(std::move(creditCardService))
{
    // The total depends on the plan, so a change of selection, a revert included, recomputes it.
    // Device changes call _summarize themselves.
    SelectedPlan.OnChanged([this] { _summarize(); });
}

void CloudRecordingViewModel::Initialize(const std::any& parameter)
{
    _model = std::any_cast<std::shared_ptr<SubscriptionStatus>>(parameter);
}

Task<> CloudRecordingViewModel::_load()
{
    // The result is ignored on purpose: a missing card brings up the warning, but the lists are
    // filled all the same.
    co_await _checkCard(_currentPlan().value_or(SubscriptionPlan()).Name.toLower(), WarnOfMissingCard);
    Devices = Map(_model->Devices, BillingDeviceModel::FromBillingDevice);
    for (const auto& row : Devices) {
        Connect(row.get(), &BillingDeviceModel::OnAdded, this, &CloudRecordingViewModel::_deviceAdded);
        Connect(row.get(), &BillingDeviceModel::OnRemoved, this, &CloudRecordingViewModel::_deviceRemoved);
    }
    Plans = Map(_model->Plans, SubscriptionPlanModel::FromSubscriptionPlan);
    // Plans must be filled before this, because the current plan is looked up in that list.
    _selectCurrentPlan();
    _summarize();
    IsLoaded = true;
}

Task<> CloudRecordingViewModel::_deviceAdded(BillingDeviceModel* row)
{
    // A missing card ends the attempt here, before the activation question is asked.
    if (co_await _checkCard(_currentPlan().value_or(SubscriptionPlan()).Name, RequireCard) &&
        co_await ConfirmActivation(row->Name))
        co_await _switchRecording(row, true);
}

Task<> CloudRecordingViewModel::_deviceRemoved(BillingDeviceModel* row)
{
    if (co_await ConfirmRemoval(row->Name))
        co_await _switchRecording(row, false);
}

Task<> CloudRecordingViewModel::_switchRecording(BillingDeviceModel* row, bool isOn)
{
    const auto finishing = KeepAlive();
    // Rows and status devices are matched by position, as _load maps one list from the other.
    // Reordering only one of them would switch the wrong device, and resizing the status list
    // during the request would leave this reference dangling.
    auto& device = _model->Devices.at(Devices.IndexOf(Shared(row)));
    row->IsAdded = isOn;
    _summarize();

    IsLoading = true;
    const bool isDone = co_await (isOn ? _subscriptionService->SelectDevice(device.PorchletId)
                                       : _subscriptionService->RemoveDevice(device.PorchletId));
    IsLoading = false;

    if (isDone)
        device.IsActive = isOn;
    // The row is set from the status again. If activating an inactive device is refused, IsActive
    // is still false and the row goes back to off.
    row->Show(device);
    _summarize();
    if (!isDone)
        co_await TellChangeNotMade();
}

Task<> CloudRecordingViewModel::_planSelected(std::shared_ptr<SubscriptionPlanModel> plan)
{
    // Read before the assignment below, so that a missing card or a declined question can put it
    // back.
    const std::shared_ptr lastPlanSelected = SelectedPlan.Get();
    SelectedPlan = plan;
    const auto name = plan->Name->toLower();
    // Picking the current plan again sends nothing. Plans are compared by name without regard to
    // case, and an empty name never counts as a match.
    if (const auto current = _currentPlan(); current && !name.isEmpty() && current->Name.toLower() == name)
        co_return;
    if (!co_await _checkCard(name, RequireCard) || !co_await ConfirmPlanChange(plan->Name, plan->Model.Amount)) {
        SelectedPlan = lastPlanSelected;
        co_return;
    }

    const auto finishing = KeepAlive();
    IsLoading = true;
    const bool isDone = co_await _subscriptionService->SelectPlan(plan->Model.Id);
    IsLoading = false;

    if (isDone) {
        // An account without billing gets an empty descriptor first, so that there is somewhere to
        // store the plan.
        _model->Billing = _model->Billing.value_or(BillingDescriptor());
        _model->Billing->Plan = plan->Model;
    }
    // Also after a success: the former plan may have been picked meanwhile, which sent nothing.
    _selectCurrentPlan();
    if (!isDone)
        co_await TellChangeNotMade();
}

void CloudRecordingViewModel::_paymentMethods()
{
    _frame->Current()->Navigate(Pages::PaymentMethodsPage);
}

Task<bool> CloudRecordingViewModel::_checkCard(QString planName, Task<bool> (*offerPaymentMethods)())
{
    // With no stored card, "monthly" sets NoCards and "lifetime" does not.
    NoCards = (co_await _creditCardService->List()).empty() && planName != "lifetime";
    if (!NoCards)
        co_return true;
    if (co_await offerPaymentMethods())
        _paymentMethods();
    // False even if the user went on to the payment methods: the caller drops the change, and it
    // has to be started again.
    co_return false;
}

std::optional<SubscriptionPlan> CloudRecordingViewModel::_currentPlan() const
{
    return _model->Billing ? _model->Billing->Plan : std::nullopt;
}

void CloudRecordingViewModel::_selectCurrentPlan()
{
    const auto current = _currentPlan();
    // Without a current plan, or with one that is not in the list, the selection becomes null.
    SelectedPlan =
        FindFirst(Plans, [&](const auto& plan) { return current && plan->Model.Id == current->Id; }).value_or(nullptr);
}

void CloudRecordingViewModel::_summarize()
{
    SelectedDeviceCount = int(std::ranges::count_if(Devices, &BillingDeviceModel::IsAdded));
    Device = Resources::Text(SelectedDeviceCount == 1 ? "CloudRecordingViewModel_Device"
                                                      : "CloudRecordingViewModel_Devices");
    // A price of 3.00 with 2 devices gives 6.00. Without a plan or a device the text is empty
    // instead of a zero price.
    SummaryAmount = SelectedPlan && SelectedDeviceCount > 0
                        ? CurrencyText(SelectedPlan->Model.Amount * SelectedDeviceCount)
                        : QString();
}

} // namespace Pevra

#include "moc_CloudRecordingViewModel.cpp"
