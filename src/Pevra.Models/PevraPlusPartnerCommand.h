#pragma once

#include "Pevra.Toolkit/Json.h"

#include <QString>

#include <vector>

namespace Pevra {

struct PevraPlusPartnerCommandParameter
{
    QString ParameterName;
    Json ParameterValue;
};

/// Something that a partner service can be asked to do during a call, and how that last went.
struct PevraPlusPartnerCommand
{
    QString CommandName;
    bool PrimaryCommand = false;
    QString CommandDisplayName;
    /// Its path in the clients API.
    QString CommandUri;
    /// Its HTTP method.
    QString CommandType;
    std::vector<PevraPlusPartnerCommandParameter> CommandParams;
    Json CommandResponse;
    bool AwaitingResponse = false;
    bool CommandSuccess = false;
    bool CommandError = false;
    QString CommandButtonImage;
    QString CommandResponseTrueImage;
    QString CommandResponseFalseImage;
    std::vector<PevraPlusPartnerCommand> RelatedCommands;
};

} // namespace Pevra
