#pragma once

#include "DeviceEditorViewModelBase.h"

namespace Pevra {

/// The name, volume and alerts of a doorbell or camera, and the way to its other settings. A user with whom it is only
/// shared changes nothing but their own alerts.
class DeviceSettingsViewModel : public DeviceEditorViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, DeviceName)
    PEVRA_PROPERTY(double, Volume)
    PEVRA_PROPERTY(bool, CallAlerts)
    PEVRA_PROPERTY(bool, MotionAlerts)
    PEVRA_PROPERTY(QString, BatteryLife)
    PEVRA_PROPERTY(QString, Address)
    /// Any hard-wired doorbell.
    PEVRA_PROPERTY(bool, IsHwbv1)
    PEVRA_PROPERTY(bool, ShowLiveViewSettings)
    PEVRA_COMMAND(Remove, _remove)
    PEVRA_COMMAND(ChangeLocation, _changeLocation)
    PEVRA_COMMAND(KitSettings, _kitSettings)
    PEVRA_COMMAND(LiveViewSettings, _liveViewSettings)

    using DeviceEditorViewModelBase::DeviceEditorViewModelBase;

    void Initialize(const std::any& parameter) override;

protected:
    Task<MessageDialog> SendChanges() override;

private:
    Task<> _remove();
    void _changeLocation();
    void _kitSettings();
    void _liveViewSettings();

    Task<> _sendAlerts(bool forCalls, bool forMotion);
    MessageDialog _deviceActionMessage() const;
};

} // namespace Pevra
