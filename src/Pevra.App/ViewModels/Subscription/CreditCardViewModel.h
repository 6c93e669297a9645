#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/SubscriptionFunnelModel.h"
#include "Pevra.Contracts/ICardTokenizationService.h"
#include "Pevra.Contracts/ISubscriptionService.h"

namespace Pevra {

/// Takes a payment card. As the last step of a purchase, it then activates the plan and the devices.
class CreditCardViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
    PEVRA_PROPERTY(QString, Address)
    PEVRA_PROPERTY(QString, City)
    PEVRA_PROPERTY(QString, State)
    PEVRA_PROPERTY(QString, Zip)
    PEVRA_PROPERTY(QString, CardNumber)
    PEVRA_PROPERTY(QString, Cvv)
    /// The expiry; at first, this month.
    PEVRA_PROPERTY(int, ExpirationMonth)
    PEVRA_PROPERTY(int, ExpirationYear)
    /// What the purchase costs; empty when the page only adds a card.
    PEVRA_PROPERTY(QString, SummaryAmount)
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(QString, Feedback)
    PEVRA_COMMAND(Continue, _continue)

    CreditCardViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                        std::shared_ptr<ICardTokenizationService> cardTokenizationService,
                        std::shared_ptr<ISubscriptionService> subscriptionService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _continue();
    /// Gives why it stopped, or an empty text when all went through.
    Task<QString> _send();

    const std::shared_ptr<ICardTokenizationService> _cardTokenizationService;
    const std::shared_ptr<ISubscriptionService> _subscriptionService;
    std::shared_ptr<SubscriptionFunnelModel> _model;
    /// The card that the account has from this page.
    std::optional<PaymentCard> _storedCard;
};

} // namespace Pevra
