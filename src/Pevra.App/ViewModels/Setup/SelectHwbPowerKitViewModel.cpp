/*
 * Stores the answer in the attempt before moving on, so that later pages can read it.
 */
#include "SelectHwbPowerKitViewModel.h"

namespace Pevra {

void SelectHwbPowerKitViewModel::_choose(ChimeType type)
{
    Model->ChimeType = type;
    Workflow->MoveNext(Pages::SelectHwbPowerKitPage, Model);
}

} // namespace Pevra

#include "moc_SelectHwbPowerKitViewModel.cpp"
