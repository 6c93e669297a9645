#pragma once

#include "LinkModel.h"
#include "Pevra.Models/PevraDevice.h"

namespace Pevra {

/// A link to a device's own page, or to the settings of a chime.
class LinkDeviceModel : public LinkModel
{
    Q_OBJECT

public:
    /// The initials of up to three words of the name, for a menu that has no room for the name.
    PEVRA_PROPERTY(QString, Abbreviation)

    const std::shared_ptr<PevraDevice> Device;

    explicit LinkDeviceModel(std::shared_ptr<PevraDevice> device);
};

} // namespace Pevra
