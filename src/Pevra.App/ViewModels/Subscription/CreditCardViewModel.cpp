/*
 * Has the entered card tokenized and, if a funnel model was passed in, selects its plan and then
 * its devices one by one. _send makes the requests in that order and stops at the first failure
 * with a text; _continue turns the outcome into feedback, a message or navigation. Without a
 * model, the work ends with the card.
 */
#include "CreditCardViewModel.h"

#include "Pevra.App/Common/Currency.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

namespace Pevra {

CreditCardViewModel::CreditCardViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                         std::shared_ptr<ICardTokenizationService> cardTokenizationService,
                                         std::shared_ptr<ISubscriptionService> subscriptionService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)),
      _cardTokenizationService(std::move(cardTokenizationService)), _subscriptionService(std::move(subscriptionService))
{
    const auto today = Clock::Current().Now().date();
    ExpirationMonth = today.month();
    ExpirationYear = today.year();
}

void CreditCardViewModel::Initialize(const std::any& parameter)
{
    // The payment-methods page opens this one without a parameter. _model is then null, and later
    // steps test for that.
    _model = ParameterAs<std::shared_ptr<SubscriptionFunnelModel>>(parameter).value_or(nullptr);
    if (_model)
        SummaryAmount = CurrencyText(_model->SelectedPlan->Model.Amount * double(_model->SelectedDevices.size()));
}

Task<> CreditCardViewModel::_continue()
{
    if (IsProcessing)
        co_return;
    // A call that arrives meanwhile must not leave the plan paid for and its devices off.
    const auto finishing = KeepAlive();
    // Cleared first, so that the error of an earlier attempt does not stay visible during a retry.
    Feedback = QString();
    Feedback = co_await _send();

    // The property carries the error while the page is in use; once retired, a message has to tell
    // it.
    if (!Feedback->isEmpty()) {
        if (IsRetired())
            co_await ShowMessage(Feedback);
    } else if (_model) {
        co_await ShowMessage(Resources::Text("CreditCardViewModel__continue_Your_subscription_has_been_activated_"),
                             Resources::Text("PevraCodeString_Success"));
        // Tested after the message closes, because the page may have been retired while it was
        // open.
        if (!IsRetired())
            _frame->Home();
    } else if (!IsRetired()) {
        _frame->Current()->GoBack();
    }
}

Task<QString> CreditCardViewModel::_send()
{
    // Only the number and the Cvv are required here, and blanks count as empty. This precedes
    // Busy, as nothing is sent yet.
    if (CardNumber->trimmed().isEmpty() || Cvv->trimmed().isEmpty())
        co_return Resources::Text("CreditCardViewModel__continue_Please_fill_out_all_fields");
    const auto processing = Busy(IsProcessing);
    // A retry after the plan or a device was refused must not store the same card again.
    const PaymentCard card{.Number = CardNumber,
                           .ExpirationMonth = ExpirationMonth,
                           .ExpirationYear = ExpirationYear,
                           .Cvc = Cvv,
                           .Name = Name,
                           .AddressLine1 = Address,
                           .City = City,
                           .State = State,
                           .Zip = Zip};
    // If the plan was refused after the card went through, a retry with the same fields skips this
    // block and goes straight to SelectPlan. A changed number is tokenized again.
    if (card != _storedCard) {
        const auto tokenId = co_await _cardTokenizationService->Tokenize(card);
        if (tokenId.isEmpty())
            co_return Resources::Text("CreditCardViewModel__continue_That_is_not_a_valid_credit_card_number_");
        // Set only after a token came back, so a rejected card is tried again.
        _storedCard = card;
    }
    if (!_model)
        co_return {};

    if (!co_await _subscriptionService->SelectPlan(_model->SelectedPlan->Model.Id))
        co_return Resources::Text("CreditCardViewModel__send_Your_card_is_saved_but_the_plan_could_not_be_chosen");
    // If the second of three devices is refused, the first stays selected and the third is not
    // sent. A retry sends the plan again and starts over from the first device.
    for (const auto& device : _model->SelectedDevices) {
        if (!co_await _subscriptionService->SelectDevice(device->Model.PorchletId))
            co_return Resources::Text(
                "CreditCardViewModel__continue_An_error_occurred_activating_device___Please_try_again_");
    }
    co_return {};
}

} // namespace Pevra

#include "moc_CreditCardViewModel.cpp"
