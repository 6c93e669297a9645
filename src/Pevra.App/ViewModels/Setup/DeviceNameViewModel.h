#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Takes the new device's name, from a preset or typed.
class DeviceNameViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
    PEVRA_PROPERTY(bool, IsCustomName)
    PEVRA_COMMAND(CustomName, _toggleCustomName)
    /// Takes a preset name, or without a parameter the typed one.
    PEVRA_COMMAND(Continue, _continue)

    using SetupViewModelBase::SetupViewModelBase;

private:
    void _toggleCustomName() { IsCustomName = !IsCustomName; }
    void _continue(const QVariant& preset);
};

} // namespace Pevra
