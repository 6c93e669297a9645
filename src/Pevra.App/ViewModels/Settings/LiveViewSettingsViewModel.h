#pragma once

#include "DeviceEditorViewModelBase.h"

namespace Pevra {

/// How much of its battery a device spends on being ready for a live view.
class LiveViewSettingsViewModel : public DeviceEditorViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, LiveViewEnabled)
    /// "low", "middle", "high" or "highest".
    PEVRA_PROPERTY(QString, SelectedPowerSetting)
    /// The level with which the page opened.
    PEVRA_PROPERTY(bool, IsLow)
    PEVRA_PROPERTY(bool, IsMedium)
    PEVRA_PROPERTY(bool, IsHigh)
    PEVRA_PROPERTY(bool, IsHighest)
    PEVRA_PROPERTY(bool, ShowSolarInfo)
    /// Takes the level.
    PEVRA_COMMAND(PowerSettingChanged, _powerSettingChanged)
    PEVRA_COMMAND(SolarInfo, _solarInfo)
    PEVRA_COMMAND(CloseSolarInfo, _closeSolarInfo)
    PEVRA_COMMAND(BuySolar, _buySolar)

    using DeviceEditorViewModelBase::DeviceEditorViewModelBase;

    void Initialize(const std::any& parameter) override;

protected:
    Task<MessageDialog> SendChanges() override;

private:
    void _powerSettingChanged(const QString& level) { SelectedPowerSetting = level; }
    void _solarInfo() { ShowSolarInfo = true; }
    void _closeSolarInfo() { ShowSolarInfo = false; }
    void _buySolar();
};

} // namespace Pevra
