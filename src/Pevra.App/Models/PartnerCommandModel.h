#pragma once

#include "Pevra.Models/PevraPlusPartnerCommand.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// One row of the call's partner panel: a state, and the action that switches it on.
class PartnerCommandModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
    PEVRA_PROPERTY(QString, Image)
    /// The state, or why it is not known, in words.
    PEVRA_PROPERTY(QString, State)
    PEVRA_PROPERTY(bool, CommandSuccess)
    PEVRA_PROPERTY(QString, ActionName)
    PEVRA_PROPERTY(QString, DoneImage)
    /// The user has asked for the action, and it has not been sent yet.
    PEVRA_PROPERTY(bool, AwaitingResponse)
    /// The action has just failed.
    PEVRA_PROPERTY(bool, CommandError)

    explicit PartnerCommandModel(const PevraPlusPartnerCommand& status);

    /// Shows the outcome of the status command.
    void Show(const PevraPlusPartnerCommand& outcome);

    const PevraPlusPartnerCommand Status;
    const PevraPlusPartnerCommand Action;
};

} // namespace Pevra
