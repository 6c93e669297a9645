#pragma once

#include "IBackgroundTask.h"

namespace Pevra {

/// Turns a toast's "dismiss" action into the signal on which the running application declines its call.
class DismissDingHandler final : public IBackgroundTask, public Owner
{
public:
    static constexpr auto EntryPoint = "Pevra.Tasks.DismissDingHandler";

    Task<> Run(BackgroundTaskInstance instance) override;
};

} // namespace Pevra
