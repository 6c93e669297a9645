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
    CommandSuccess = outcome.CommandSuccess;
    if (CommandSuccess)
        AwaitingResponse = false;
    Image = CommandSuccess ? Status.CommandResponseTrueImage : Status.CommandResponseFalseImage;
    State = Resources::Text(outcome.CommandError
                                ? "PartnerPanel_Unknown"
                                : Format("PartnerPanel_{0}_{1}", Status.CommandName, outcome.CommandSuccess));
}

} // namespace Pevra

#include "moc_PartnerCommandModel.cpp"
