/*
 * Takes the view model off its messenger when it is cleaned up.
 */
#include "ViewModelBase.h"

namespace Pevra {

void ViewModelBase::Cleanup()
{
    _messenger->Unregister(this);
}

} // namespace Pevra

#include "moc_ViewModelBase.cpp"
