#pragma once

#include "Pevra.Models/LinkedPevraDevice.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A row of the links between chimes and devices. Its switches are the user's; Model stays as the cloud told it.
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
};

} // namespace Pevra
