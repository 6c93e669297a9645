#pragma once

#include "Pevra.Contracts/IActivator.h"

namespace Pevra {

/// The router: hands an address to the activator that knows it, and fails when none does.
class PevraAppActivator : public IActivator, public Owner
{
public:
    PevraAppActivator() = default;

    Task<> Go(QString uri) override;
};

} // namespace Pevra
