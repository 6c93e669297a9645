#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/BillingDeviceModel.h"
#include "Pevra.App/Models/SubscriptionPlanModel.h"
#include "Pevra.Contracts/ICreditCardService.h"
#include "Pevra.Contracts/ISubscriptionService.h"

namespace Pevra {

/// Manages a paid plan. Each change is confirmed, then sent; one that the billing service refuses is taken back.
class CloudRecordingViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    /// There is no stored card, and the plan needs one.
    PEVRA_PROPERTY(bool, NoCards)
    PEVRA_PROPERTY(bool, IsLoading)
    /// The lists have been filled.
    PEVRA_PROPERTY(bool, IsLoaded)
    PEVRA_LIST(std::shared_ptr<BillingDeviceModel>, Devices)
    PEVRA_LIST(std::shared_ptr<SubscriptionPlanModel>, Plans)
    PEVRA_OBJECT(SubscriptionPlanModel, SelectedPlan)
    PEVRA_PROPERTY(int, SelectedDeviceCount)
    /// "device" or "devices", to go with the count.
    PEVRA_PROPERTY(QString, Device)
    PEVRA_PROPERTY(QString, SummaryAmount)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(PlanSelected, _planSelected)
    PEVRA_COMMAND(PaymentMethods, _paymentMethods)

    CloudRecordingViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                            std::shared_ptr<ISubscriptionService> subscriptionService,
                            std::shared_ptr<ICreditCardService> creditCardService);

    /// Takes the account's status, which it keeps up to date for a return to this page.
    void Initialize(const std::any& parameter) override;

private:
    Task<> _load();
    Task<> _deviceAdded(BillingDeviceModel* row);
    Task<> _deviceRemoved(BillingDeviceModel* row);
    Task<> _switchRecording(BillingDeviceModel* row, bool isOn);
    Task<> _planSelected(std::shared_ptr<SubscriptionPlanModel> plan);
    void _paymentMethods();

    /// False, after the question, when a plan of this name lacks the card that it needs.
    Task<bool> _checkCard(QString planName, Task<bool> (*offerPaymentMethods)());
    std::optional<SubscriptionPlan> _currentPlan() const;
    void _selectCurrentPlan();
    void _summarize();

    const std::shared_ptr<ISubscriptionService> _subscriptionService;
    const std::shared_ptr<ICreditCardService> _creditCardService;
    std::shared_ptr<SubscriptionStatus> _model;
};

} // namespace Pevra
