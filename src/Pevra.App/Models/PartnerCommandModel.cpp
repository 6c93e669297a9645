#include "PartnerCommandModel.h"

#include "Pevra.Platform/Resources.h"

namespace Pevra {

PartnerCommandModel::PartnerCommandModel(const PevraPlusPartnerCommand& status)
    : Status(status), Action(status.RelatedCommands.at(0))
{
    Name = Status.CommandDisplayName;
    ActionName = Action.CommandDisplayName;
    DoneImage = Action.CommandButtonImage;
}

void PartnerCommandModel::Show(const PevraPlusPartnerCommand& outcome)
{
    // A read that fails tells nothing of the state, and an action offered on the strength of it could be one whose
    // state has already been reached.
    if (outcome.CommandError) {
        if (State.Get().isEmpty())
            State = Resources::Text("PartnerPanel_Unknown");
        return;
    }
    CommandSuccess = outcome.CommandSuccess;
    if (CommandSuccess)
        AwaitingResponse = false;
    Image = CommandSuccess ? Status.CommandResponseTrueImage : Status.CommandResponseFalseImage;
    State = Resources::Text(Format("PartnerPanel_{0}_{1}", Status.CommandName, outcome.CommandSuccess));
}

} // namespace Pevra

#include "moc_PartnerCommandModel.cpp"
