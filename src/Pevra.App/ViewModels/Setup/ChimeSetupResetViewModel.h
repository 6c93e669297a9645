#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Tells how to put a chime back into set-up mode.
class ChimeSetupResetViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_COMMAND(Continue, _continue)

    using SetupViewModelBase::SetupViewModelBase;

private:
    void _continue();
};

} // namespace Pevra
