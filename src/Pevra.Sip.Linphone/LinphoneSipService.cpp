#include "LinphoneSipService.h"

#include "LinphoneSipSession.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/TrustedAuthorities.h"
#include "Pevra.Toolkit/ServiceLocator.h"

#include <QDir>

namespace Pevra {

namespace {

constexpr auto DefaultLinphoneFactoryRc = "[rtp]\n"
                                          "rtcp_fb_generic_nack_enabled=1\n"
                                          "\n"
                                          "[video]\n"
                                          "nowebcam_uses_normal_fps=1\n";

QString InDataFolder(const QString& name)
{
    return QDir(AppFolders::Data()).filePath(name);
}

/// Brought up to date when the engine starts and before every call, since the system may change it at any time.
QString Authorities()
{
    return TrustedAuthorities::Refresh(InDataFolder(LinphoneSipService::RootCaPath));
}

LinphoneSipSession& Ours(const std::shared_ptr<ISipSession>& sipSession)
{
    auto* session = dynamic_cast<LinphoneSipSession*>(sipSession.get());
    if (!session)
        throw Exception("The SIP session is not one of this engine");
    return *session;
}

} // namespace

LinphoneSipService::LinphoneSipService(std::shared_ptr<ILinphoneService> linphoneService)
    : _linphoneService(std::move(linphoneService))
{
    connect(_linphoneService.get(), &ILinphoneService::Exception, this,
            [this](const QString& message) { _log.Error("Linphone Exception caught: {0}", message); });
}

Task<bool> LinphoneSipService::IsInCall()
{
    co_return _linphoneService->IsInCall();
}

Task<std::shared_ptr<ISipSession>> LinphoneSipService::CurrentSession()
{
    co_return _linphoneService->CurrentSession();
}

Task<std::shared_ptr<ISipSession>> LinphoneSipService::Connect(Ding ding)
{
    Authorities();
    const auto session = ServiceLocator::Get<LinphoneSipSession>();
    co_return co_await session->Connect(ding) ? session : nullptr;
}

Task<std::shared_ptr<ISipSession>> LinphoneSipService::ConnectMultiple(Ding ding)
{
    Authorities();
    const auto session = ServiceLocator::Get<LinphoneSipSession>();
    co_return co_await session->ConnectMultiple(ding) ? session : nullptr;
}

Task<bool> LinphoneSipService::ResumeCall(Ding ding, std::shared_ptr<ISipSession> sipSession)
{
    co_return co_await Ours(sipSession).ResumeCall(ding);
}

Task<bool> LinphoneSipService::HangupCall(Ding ding, std::shared_ptr<ISipSession> sipSession, QString switchTo)
{
    co_return co_await Ours(sipSession).HangupCall(ding, switchTo);
}

Task<double> LinphoneSipService::GetCurrentCallQuality(std::shared_ptr<ISipSession> sipSession)
{
    co_return Ours(sipSession).GetCurrentCallQuality();
}

Task<bool> LinphoneSipService::PauseCall(Ding ding, std::shared_ptr<ISipSession> sipSession)
{
    co_return co_await Ours(sipSession).PauseCall(ding);
}

Task<> LinphoneSipService::Initialize()
{
    try {
        if (_linphoneService->IsInitialized()) {
            _log.Info("Linphone already initialized");
            co_return;
        }
        _log.Info("Initializing Linphone...");
        const auto rootCa = Authorities();
        const auto [config, factoryConfig] = _linphoneRc();
        _linphoneService->Start(rootCa, config, factoryConfig);
    } catch (const std::exception& error) {
        _log.Info(error, "Exception Initializing Linphone...");
    }
}

Task<bool> LinphoneSipService::IsInitialized()
{
    co_return _linphoneService->IsInitialized();
}

QString LinphoneSipService::EmbeddedResource(const QString& name)
{
    const Logger log("LinphoneSipService");
    const auto path = InDataFolder(name);
    if (QFile::exists(path)) {
        log.Info("Output stream file already exists: {0}", path);
        return path;
    }
    const auto content = Files::Read(":/sip/" + name);
    if (!content) {
        log.Error("Embedded resource is missing: {0}", name);
        return {};
    }
    log.Info("Writing output stream image: {0}", path);
    Files::Replace(path, *content);
    return path;
}

std::pair<QString, QString> LinphoneSipService::_linphoneRc() const
{
    try {
        const auto factoryPath = InDataFolder("linphonerc-factory");
        Files::Replace(factoryPath, DefaultLinphoneFactoryRc);
        _log.Info("Wrote linphonerc-factory: {0}", factoryPath);
        return {InDataFolder("linphonerc"), factoryPath};
    } catch (const std::exception& error) {
        _log.Error(error, "Exception creating linphonerc-factory");
        return {};
    }
}

} // namespace Pevra
