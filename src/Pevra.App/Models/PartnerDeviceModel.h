#pragma once

#include "Pevra.Models/PevraPlusLinkedDevice.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A device with the switch that lets a partner use it.
class PartnerDeviceModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Description)
    PEVRA_PROPERTY(QString, Icon)
    PEVRA_PROPERTY(bool, IsOwner)
    /// The switch.
    PEVRA_PROPERTY(bool, IsLinked)

    explicit PartnerDeviceModel(const PevraPlusLinkedDevice& device);

    /// The switch differs from what the cloud holds.
    bool IsChanged() const { return IsLinked != Model.IsLinked; }

    /// As the cloud holds it.
    PevraPlusLinkedDevice Model;
};

} // namespace Pevra
