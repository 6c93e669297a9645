/*
 * Pairs the call screen and the diagnostics page with their view models for the activator.
 */
#include "DiagnosticsViewModel.h"
#include "DingSessionViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"

namespace Pevra {

void AddCallPages(ViewModelActivator& pages)
{
    pages.Add<DingSessionViewModel>(Pages::DingSessionPage);
    pages.Add<DiagnosticsViewModel>(Pages::DiagnosticsPage);
}

} // namespace Pevra
