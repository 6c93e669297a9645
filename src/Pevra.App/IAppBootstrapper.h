#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

namespace Pevra {

class Frame;

/// Coordinates the application's start, and whatever asks for it later.
class IAppBootstrapper
{
public:
    virtual ~IAppBootstrapper() = default;

    /// Called at every launch, with the id of an event to open or an empty text. It does not wait for the first page.
    virtual Task<> Start(Frame* rootFrame, QString arguments) = 0;
    virtual void GoBack() = 0;
};

} // namespace Pevra
