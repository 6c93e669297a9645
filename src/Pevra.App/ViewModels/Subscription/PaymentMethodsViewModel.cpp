/*
 * Lists the stored cards and opens an edit mode for one of them, which can then be made the
 * default or removed. Both changes close the edit mode, wait for the service and then call _load,
 * so the list is never patched locally.
 */
#include "PaymentMethodsViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

PaymentMethodsViewModel::PaymentMethodsViewModel(std::shared_ptr<Messenger> messenger,
                                                 std::shared_ptr<IFrameLocator> frame,
                                                 std::shared_ptr<ICreditCardService> creditCardService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _creditCardService(std::move(creditCardService))
{}

Task<> PaymentMethodsViewModel::_load()
{
    const auto loading = Busy(IsLoading);
    CreditCards = Map(co_await _creditCardService->List(), CreditCardTokenModel::FromCreditCardToken);
    NoCards = CreditCards.IsEmpty();
}

void PaymentMethodsViewModel::_addCard()
{
    // No parameter is passed, which makes the card page store a card without buying a plan.
    _frame->Current()->Navigate(Pages::CreditCardPage);
}

void PaymentMethodsViewModel::_cancelEdit()
{
    EditCardMode = false;
}

void PaymentMethodsViewModel::_editCard(const QString& id)
{
    // The id arrives as text here and is compared with the row's text, while the two change
    // commands take a number. An unknown id gives a null selection.
    SelectedCard = FindFirst(CreditCards, [&](const auto& card) { return card->Id.Get() == id; }).value_or(nullptr);
    EditCardMode = true;
}

Task<> PaymentMethodsViewModel::_makeDefault(qint64 id)
{
    EditCardMode = false;
    co_await _creditCardService->SetDefault(id);
    co_await _load();
}

Task<> PaymentMethodsViewModel::_removeCard(qint64 id)
{
    // Declining sends nothing and leaves the edit mode as it was.
    if (!co_await Confirm(
            Resources::Text("PaymentMethodsViewModel__removeCard_Are_you_sure_you_want_to_remove_the_selected_card"),
            Resources::Text("PaymentMethodsViewModel__removeCard_Yes")))
        co_return;
    EditCardMode = false;
    co_await _creditCardService->Remove(id);
    co_await _load();
}

} // namespace Pevra

#include "moc_PaymentMethodsViewModel.cpp"
