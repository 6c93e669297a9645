/*
 * Logs out only after the user confirms, and resets the window once the logout has finished.
 */
#include "LogoutActivator.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

Task<> LogoutActivator::Go(QString)
{
    if (!co_await Confirm(Resources::Text("PevraMenu_LogoutConfirm")))
        co_return;
    co_await _sessionService->Logout();
    _frame->EntryPoint();
}

} // namespace Pevra
