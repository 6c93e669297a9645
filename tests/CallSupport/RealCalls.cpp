#include "RealCalls.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Sip.Linphone/LinphoneSipService.h"
#include "Support/Waiting.h"

namespace Pevra::Testing {

QString TrustSandboxForCalls()
{
    const auto path = QDir(AppFolders::Data()).filePath(LinphoneSipService::RootCaPath);
    Files::Replace(path, Sandbox::Authority::Trusted().CertificatePem());
    return path;
}

Sandbox::SipPhone& StartDoorbell(Sandbox::World& world)
{
    // The application trusts the doorbell by the deployment's authority, which is the sandbox's.
    auto& doorbell = world.Get<Sandbox::Doorbell>();
    doorbell.Start();
    return *doorbell.Phone;
}

bool ShowsMovingPicture(VideoSink& sink)
{
    std::set<std::size_t> pictures;
    const QObject listener;
    QObject::connect(&sink, &VideoSink::pictureChanged, &listener,
                     [&] { pictures.insert(qHashBits(sink.Picture().constBits(), sink.Picture().sizeInBytes())); });
    return Eventually([&] { return pictures.size() >= 5; });
}

} // namespace Pevra::Testing
