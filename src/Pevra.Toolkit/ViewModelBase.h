#pragma once

#include "Messenger.h"
#include "ObservableObject.h"

namespace Pevra {

/// An observable object that talks to other view models through the messenger.
class ViewModelBase : public ObservableObject
{
    Q_OBJECT

public:
    explicit ViewModelBase(std::shared_ptr<Messenger> messenger) : _messenger(std::move(messenger)) {}

    /// Stops timers and listens no more. An override ends by calling its base.
    virtual void Cleanup();

protected:
    const std::shared_ptr<Messenger> _messenger;
};

} // namespace Pevra
