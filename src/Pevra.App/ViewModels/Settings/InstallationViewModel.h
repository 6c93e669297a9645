#pragma once

#include "Pevra.App/Common/PevraVideos.h"
#include "Pevra.App/Common/PevraViewModelBase.h"

namespace Pevra {

/// The video that shows how a device of this kind is installed.
class InstallationViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QUrl, InstallVideoUri)
    PEVRA_PROPERTY(bool, Autoplay)
    /// A battery doorbell, which may be installed with or without wires.
    PEVRA_PROPERTY(bool, IsDoorbell)
    PEVRA_PROPERTY(bool, IsMountoCam)
    PEVRA_PROPERTY(bool, IsChime)
    PEVRA_PROPERTY(bool, IsHwb)
    /// Which of the two the user has picked.
    PEVRA_PROPERTY(bool, IsWiredDoorbell)
    PEVRA_PROPERTY(bool, IsWirelessDoorbell)
    PEVRA_COMMAND(WiredDoorbell, _wiredDoorbell)
    PEVRA_COMMAND(WirelessDoorbell, _wirelessDoorbell)

    InstallationViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                          std::shared_ptr<PevraVideos> videos);

    void Initialize(const std::any& parameter) override;

private:
    void _wiredDoorbell() { _pick(true); }
    void _wirelessDoorbell() { _pick(false); }
    void _pick(bool isWired);
    QString _videoKey() const;

    const std::shared_ptr<PevraVideos> _videos;
};

} // namespace Pevra
