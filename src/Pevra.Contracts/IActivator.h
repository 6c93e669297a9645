#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

namespace Pevra {

/// Carries out in-app links.
class IActivator
{
public:
    virtual ~IActivator() = default;

    virtual Task<> Go(QString uri) = 0;
};

} // namespace Pevra
