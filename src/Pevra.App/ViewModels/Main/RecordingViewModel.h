#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/HistoryEntryModel.h"
#include "Pevra.Contracts/IDingService.h"

namespace Pevra {

/// Plays and saves the recording of the event that it is given as a shared HistoryEntryModel.
class RecordingViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_OBJECT(HistoryEntryModel, HistoryEntry)
    PEVRA_PROPERTY(QString, Title)
    /// It carries the session's token: for the player only.
    PEVRA_PROPERTY(QUrl, Uri)
    PEVRA_PROPERTY(bool, IsDownloading)
    /// This is the first page of the launch, so it offers GoHome in place of the way back.
    PEVRA_PROPERTY(bool, CantGoBack)
    PEVRA_COMMAND(Download, _download)
    PEVRA_COMMAND(GoHome, _goHome)

    RecordingViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                       std::shared_ptr<IDingService> dingService);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

private:
    Task<> _download();
    void _goHome();

    const std::shared_ptr<IDingService> _dingService;
};

} // namespace Pevra
