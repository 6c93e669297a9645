#pragma once

#include "ZoneEditorViewModelBase.h"

#include <array>

namespace Pevra {

/// Edits the five fixed wedges in front of a battery doorbell or a camera, and how far they reach.
class MotionZonesViewModel : public ZoneEditorViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, IconPath)
    PEVRA_PROPERTY(double, Sensitivity)
    PEVRA_PROPERTY(double, MinSensitivity)
    PEVRA_PROPERTY(double, MaxSensitivity, 10)
    /// The wedges, from left to right.
    PEVRA_PROPERTY(bool, Zone1)
    PEVRA_PROPERTY(bool, Zone2)
    PEVRA_PROPERTY(bool, Zone3)
    PEVRA_PROPERTY(bool, Zone4)
    PEVRA_PROPERTY(bool, Zone5)
    /// The centre, which is on with any wedge, and on a camera always.
    PEVRA_PROPERTY(bool, Zone6)

    /// Takes the number of a zone.
    PEVRA_COMMAND(MotionZoneTapped, _motionZoneTapped)
    /// Takes the value that the user moved the slider to.
    PEVRA_COMMAND(SensitivityMoved, _sensitivityMoved)
    PEVRA_COMMAND(Save, _save)

    MotionZonesViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    void Initialize(const std::any& parameter) override;

private:
    static constexpr size_t WedgeCount = 5;

    size_t _activeWedges() const;
    void _switchAllWedges(bool isOn);
    void _updateCentre();

    void _motionZoneTapped(uint zone);
    void _sensitivityMoved(double value);
    Task<> _save();

    const std::array<Property<bool>*, WedgeCount> _wedges{&Zone1, &Zone2, &Zone3, &Zone4, &Zone5};
};

} // namespace Pevra
