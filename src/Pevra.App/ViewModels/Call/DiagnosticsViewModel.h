#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Linphone/ILinphoneService.h"

namespace Pevra {

/// The settings for support and development. Nothing is written before Save.
class DiagnosticsViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsProduction)
    PEVRA_PROPERTY(bool, IsStaging)
    PEVRA_PROPERTY(bool, IsDevelopment)
    PEVRA_PROPERTY(QString, CustomSipServer)
    PEVRA_PROPERTY(bool, MasqueradeAsIos)
    PEVRA_PROPERTY(bool, CaptureLinphoneLogs)
    PEVRA_PROPERTY(bool, DisableEchoCancellation)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Save, _save)
    /// Deletes every setting, the sign-in among them.
    PEVRA_COMMAND(Reset, _reset)

    DiagnosticsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<IConfigurationService> configurationService,
                         std::shared_ptr<ILinphoneService> linphoneService);

private:
    void _load();
    void _save();
    void _reset();
    /// Whether the setting had to be written.
    bool _update(const QString& key, bool value);

    const std::shared_ptr<IConfigurationService> _configurationService;
    const std::shared_ptr<ILinphoneService> _linphoneService;
    /// An empty SIP server differs from none: it stands for the event's own.
    bool _hasSipServer = false;
};

} // namespace Pevra
