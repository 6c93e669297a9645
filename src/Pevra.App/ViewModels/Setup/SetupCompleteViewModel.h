/*
 * Shows the finished attempt's name and firmware state, taken once on arrival, and hands the
 * attempt to the workflow's Complete when the user is done.
 */
#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Ends every set-up.
class SetupCompleteViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, DeviceName)
    PEVRA_PROPERTY(bool, IsUpdatingFirmware)
    PEVRA_COMMAND(Done, _done)

    using SetupViewModelBase::SetupViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    void _done() { Workflow->Complete(Model); }
};

} // namespace Pevra
