#pragma once

#include "Pevra.Contracts/IChimeService.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A row of the links between chimes and devices. Its switches are the user's; Model is what the cloud knows.
class LinkedPorchletModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Description)
    PEVRA_PROPERTY(bool, CallAlerts)
    PEVRA_PROPERTY(bool, MotionAlerts)
    PEVRA_PROPERTY(QString, Icon)
    PEVRA_PROPERTY(bool, IsMountoCam)
    /// Left to the caller, who knows the user.
    PEVRA_PROPERTY(bool, IsOwner)
    PEVRA_PROPERTY(QString, OwnerEmail)

    LinkedPevraDevice Model;

    static std::shared_ptr<LinkedPorchletModel> FromLinkedPorchlet(const LinkedPevraDevice& link);

    /// Sends the switches, as a new link or as a change of the existing one. A link is never removed, and none is made
    /// while both switches are off. The row stands for one of the two ends.
    Task<> Save(std::shared_ptr<IChimeService> chimeService, qint64 chimeId, IPevraDevice device);
};

} // namespace Pevra
