#pragma once

#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A tile of the device strip: a device, or the invitation to add one.
class PorchletModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsAddDevice)
    PEVRA_PROPERTY(bool, IsRealPorchlet)
    PEVRA_PROPERTY(QString, Description)
    /// "(owner)" or "(shared)".
    PEVRA_PROPERTY(QString, Relationship)
    PEVRA_PROPERTY(QString, Icon)

    /// None for the tile that adds a device.
    std::shared_ptr<PevraDevice> Model;

    static std::shared_ptr<PorchletModel> FromPorchlet(const std::shared_ptr<PevraDevice>& device);

    /// Tiles are equal when they stand for the same device.
    bool operator==(const PorchletModel& other) const;
};

} // namespace Pevra
