/*
 * Turns a stored card into a row for the view. Apart from the identifier and the card type, the
 * fields are copied as they come.
 */
#include "CreditCardTokenModel.h"

#include "Pevra.Toolkit/Format.h"

namespace Pevra {

std::shared_ptr<CreditCardTokenModel> CreditCardTokenModel::FromCreditCardToken(const CreditCardToken& card)
{
    auto row = std::make_shared<CreditCardTokenModel>();
    row->Id = ToText(card.Id);
    // A type such as "some_card" is shown as "SOME CARD".
    row->CardType = card.CardType.toUpper().replace('_', ' ');
    row->DisplayNumber = card.DisplayNumber;
    row->DisplayExpiry = card.DisplayExpiry;
    row->IsDefault = card.IsDefault;
    return row;
}

} // namespace Pevra

#include "moc_CreditCardTokenModel.cpp"
