/*
 * Keeps the frame locator for derived view models and turns on the back button.
 */
#include "PevraViewModelBase.h"

namespace Pevra {

PevraViewModelBase::PevraViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame)
    : PevraRootViewModelBase(std::move(messenger)), _frame(std::move(frame))
{
    // The parameter has been moved from by now, so the call must use the member.
    _frame->EnableBackButton();
}

} // namespace Pevra

#include "moc_PevraRootViewModelBase.cpp"
#include "moc_PevraViewModelBase.cpp"
