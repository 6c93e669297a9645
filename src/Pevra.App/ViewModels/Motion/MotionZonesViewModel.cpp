#include "MotionZonesViewModel.h"

#include "Pevra.App/Models/DeviceIcons.h"

#include <cmath>

namespace Pevra {

namespace {

/// Where the range starts when the zones are switched on without one.
constexpr double DefaultSensitivity = 5;

} // namespace

MotionZonesViewModel::MotionZonesViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : ZoneEditorViewModelBase(std::move(messenger), std::move(frame), std::move(pevraDeviceService))
{
    for (auto* wedge : _wedges)
        wedge->OnChanged([this] { _updateCentre(); });
}

void MotionZonesViewModel::Initialize(const std::any& parameter)
{
    ZoneEditorViewModelBase::Initialize(parameter);
    IconPath = DeviceIcons::PathOf(_device->Kind.toLower());
    MinSensitivity = IsMountoCam ? 0.1 : 0.0;
    Sensitivity = static_cast<double>(_device->Settings.PirSensitivity);
    if (const auto& flags = _device->Settings.MotionZoneFlags; flags.size() >= WedgeCount) {
        for (size_t index = 0; index < WedgeCount; ++index)
            *_wedges[index] = flags[index] == 1;
    }
    _updateCentre();
}

size_t MotionZonesViewModel::_activeWedges() const
{
    return std::ranges::count_if(_wedges, &Property<bool>::Get);
}

void MotionZonesViewModel::_switchAllWedges(bool isOn)
{
    for (auto* wedge : _wedges)
        *wedge = isOn;
}

void MotionZonesViewModel::_updateCentre()
{
    Zone6 = IsMountoCam || _activeWedges() > 0;
}

void MotionZonesViewModel::_motionZoneTapped(uint zone)
{
    if (zone <= WedgeCount) {
        auto& wedge = *_wedges.at(zone - 1);
        wedge = !wedge;
    } else if (!Zone6) {
        _switchAllWedges(true);
        if (Sensitivity == 0)
            Sensitivity = DefaultSensitivity;
    } else if (_activeWedges() == WedgeCount) {
        _switchAllWedges(false);
    }
}

void MotionZonesViewModel::_sensitivityMoved(double value)
{
    Sensitivity = value;
    if (!Zone6 && value > 0 && value != DefaultSensitivity)
        _switchAllWedges(true);
    else if (_activeWedges() == WedgeCount && value == 0)
        _switchAllWedges(false);
}

Task<> MotionZonesViewModel::_save()
{
    auto flags = _device->Settings.MotionZoneFlags;
    flags.resize(std::max(flags.size(), WedgeCount));
    for (size_t index = 0; index < WedgeCount; ++index)
        flags[index] = *_wedges[index] ? 1 : 0;
    // Unlike round, it takes a half to the even neighbour.
    const qint64 sensitivity = std::llrint(Sensitivity.Get());

    co_await SaveAndConfirm([flags, sensitivity](PevraDevice& device) {
        device.Settings.MotionZoneFlags = flags;
        device.Settings.PirSensitivity = sensitivity;
    });
    if (!IsRetired())
        _frame->Current()->GoBack();
}

} // namespace Pevra

#include "moc_MotionZonesViewModel.cpp"
