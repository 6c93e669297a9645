/*
 * Moves on as the start page would for an unnamed chime, otherwise as the pulse page would.
 */
#include "ChimeSetupResetViewModel.h"

namespace Pevra {

void ChimeSetupResetViewModel::_continue()
{
    Workflow->MoveNext(Model->Name.isEmpty() ? Pages::ChimeSetupStartPage : Pages::ChimeSetupPulsePage, Model);
}

} // namespace Pevra

#include "moc_ChimeSetupResetViewModel.cpp"
