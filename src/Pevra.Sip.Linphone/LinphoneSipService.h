#pragma once

#include "Pevra.Contracts/ISipService.h"
#include "Pevra.Linphone/ILinphoneService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Starts the live-call component and makes one LinphoneSipSession for each event that is called.
class LinphoneSipService : public QObject, public ISipService, public Owner
{
public:
    /// The authorities that calls trust: the name of their file in the data folder.
    static constexpr auto RootCaPath = "Pevra.Sip.Linphone.RootCa.pem";

    explicit LinphoneSipService(std::shared_ptr<ILinphoneService> linphoneService);

    Task<bool> IsInCall() override;
    void Prepare() override { _linphoneService->Prepare(); }
    Task<std::shared_ptr<ISipSession>> CurrentSession() override;
    Task<std::shared_ptr<ISipSession>> Connect(Ding ding) override;
    Task<std::shared_ptr<ISipSession>> ConnectMultiple(Ding ding) override;
    Task<bool> ResumeCall(Ding ding, std::shared_ptr<ISipSession> sipSession) override;
    Task<bool> HangupCall(Ding ding, std::shared_ptr<ISipSession> sipSession, QString switchTo) override;
    Task<double> GetCurrentCallQuality(std::shared_ptr<ISipSession> sipSession) override;
    Task<bool> PauseCall(Ding ding, std::shared_ptr<ISipSession> sipSession) override;
    Task<> Initialize() override;
    Task<bool> IsInitialized() override;

    /// The path of a packaged file's copy in the data folder, which is made once and never overwritten.
    /// Empty when nothing of that name is packaged.
    static QString EmbeddedResource(const QString& name);

private:
    /// The paths of "linphonerc" and of the freshly written "linphonerc-factory"; both empty on failure.
    std::pair<QString, QString> _linphoneRc() const;

    const Logger _log{"LinphoneSipService"};
    const std::shared_ptr<ILinphoneService> _linphoneService;
};

} // namespace Pevra
