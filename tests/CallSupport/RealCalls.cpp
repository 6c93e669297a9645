#include "RealCalls.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Sip.Linphone/LinphoneSipService.h"
#include "Support/Waiting.h"

#include <QVideoFrame>

namespace Pevra::Testing {

QString TrustSandboxForCalls()
{
    const auto path = QDir(AppFolders::Data()).filePath(LinphoneSipService::RootCaPath);
    Files::Replace(path, Sandbox::Authority::Trusted().CertificatePem());
    return path;
}

Sandbox::SipPhone& StartDoorbell(Sandbox::World& world)
{
    TrustSandboxForCalls();
    auto& doorbell = world.Get<Sandbox::Doorbell>();
    doorbell.Start();
    return *doorbell.Phone;
}

bool ShowsMovingPicture(QVideoSink& sink)
{
    std::set<std::size_t> pictures;
    const QObject listener;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &listener, [&](QVideoFrame frame) {
        if (frame.map(QVideoFrame::ReadOnly)) {
            pictures.insert(qHashBits(frame.bits(0), frame.mappedBytes(0)));
            frame.unmap();
        }
    });
    return Eventually([&] { return pictures.size() >= 5; });
}

} // namespace Pevra::Testing
