#pragma once

#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Platform/Frame.h"
#include "PevraRootViewModelBase.h"

namespace Pevra {

/// The view model of a page that can be gone back from: making one turns the back button on.
class PevraViewModelBase : public PevraRootViewModelBase
{
    Q_OBJECT

public:
    PevraViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame);

protected:
    const std::shared_ptr<IFrameLocator> _frame;
};

} // namespace Pevra
