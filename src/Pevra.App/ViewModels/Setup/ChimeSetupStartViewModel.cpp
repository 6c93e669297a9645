/*
 * Continue leaves the next page to the workflow, while a chime set up before goes straight to the
 * reset page.
 */
#include "ChimeSetupStartViewModel.h"

namespace Pevra {

void ChimeSetupStartViewModel::_continue()
{
    Workflow->MoveNext(Pages::ChimeSetupStartPage, Model);
}

void ChimeSetupStartViewModel::_multipleSetup()
{
    _frame->Current()->Navigate(Pages::ChimeSetupResetPage, Model);
}

} // namespace Pevra

#include "moc_ChimeSetupStartViewModel.cpp"
