#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/CreditCardTokenModel.h"
#include "Pevra.Contracts/ICreditCardService.h"

namespace Pevra {

/// Lists the stored cards. After each change it reads them again, and so shows what the cloud made of it.
class PaymentMethodsViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsLoading)
    PEVRA_PROPERTY(bool, NoCards)
    PEVRA_LIST(std::shared_ptr<CreditCardTokenModel>, CreditCards)
    PEVRA_OBJECT(CreditCardTokenModel, SelectedCard)
    /// The actions of the selected card are shown.
    PEVRA_PROPERTY(bool, EditCardMode)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(AddCard, _addCard)
    PEVRA_COMMAND(CancelEdit, _cancelEdit)
    // These three take a card's id.
    PEVRA_COMMAND(EditCard, _editCard)
    PEVRA_COMMAND(MakeDefault, _makeDefault)
    PEVRA_COMMAND(RemoveCard, _removeCard)

    PaymentMethodsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                            std::shared_ptr<ICreditCardService> creditCardService);

private:
    Task<> _load();
    void _addCard();
    void _cancelEdit();
    void _editCard(const QString& id);
    Task<> _makeDefault(qint64 id);
    Task<> _removeCard(qint64 id);

    const std::shared_ptr<ICreditCardService> _creditCardService;
};

} // namespace Pevra
