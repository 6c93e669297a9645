#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Opens the set-up of a chime.
class ChimeSetupStartViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_COMMAND(Continue, _continue)
    /// For a chime that has been set up before, and must be reset first.
    PEVRA_COMMAND(MultipleSetup, _multipleSetup)

    using SetupViewModelBase::SetupViewModelBase;

private:
    void _continue();
    void _multipleSetup();
};

} // namespace Pevra
