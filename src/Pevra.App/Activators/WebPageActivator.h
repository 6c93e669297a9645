#pragma once

#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IFrameLocator.h"

namespace Pevra {

/// Shows a web address inside the application.
class WebPageActivator : public IActivator, public Owner
{
public:
    explicit WebPageActivator(std::shared_ptr<IFrameLocator> frame) : _frame(std::move(frame)) {}

    Task<> Go(QString uri) override;

private:
    const std::shared_ptr<IFrameLocator> _frame;
};

} // namespace Pevra
