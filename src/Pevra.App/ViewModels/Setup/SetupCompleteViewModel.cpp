/*
 * Copies the name and firmware state for the last page from the attempt, which must be present.
 */
#include "SetupCompleteViewModel.h"

namespace Pevra {

void SetupCompleteViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    DeviceName = Model->Name;
    IsUpdatingFirmware = Model->IsUpdatingFirmware;
}

} // namespace Pevra

#include "moc_SetupCompleteViewModel.cpp"
