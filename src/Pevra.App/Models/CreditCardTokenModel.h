/*
 * Declares the observable row of one card, which a static factory fills in one go, so that a view
 * can follow each field by itself.
 */
#pragma once

#include "Pevra.Models/CreditCardToken.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A stored payment card.
class CreditCardTokenModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Id)
    PEVRA_PROPERTY(QString, CardType)
    PEVRA_PROPERTY(QString, DisplayNumber)
    PEVRA_PROPERTY(QString, DisplayExpiry)
    PEVRA_PROPERTY(bool, IsDefault)

    static std::shared_ptr<CreditCardTokenModel> FromCreditCardToken(const CreditCardToken& card);
};

} // namespace Pevra
