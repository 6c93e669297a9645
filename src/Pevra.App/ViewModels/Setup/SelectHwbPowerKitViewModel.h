#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Asks whether a hard-wired doorbell works with an in-home chime, or with the power kit alone.
class SelectHwbPowerKitViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_COMMAND(Continue, _withChime)
    PEVRA_COMMAND(NoChimeType, _withoutChime)

    using SetupViewModelBase::SetupViewModelBase;

private:
    void _withChime() { _choose(ChimeType::NotSet); }
    void _withoutChime() { _choose(ChimeType::NotSetEuPowerKit); }
    void _choose(ChimeType type);
};

} // namespace Pevra
