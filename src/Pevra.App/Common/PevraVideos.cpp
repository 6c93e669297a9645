/*
 * Builds a fixed table from keys to video addresses and looks videos up in it. The addresses have
 * three sources: two web bases from the deployment's settings, and files packaged with the
 * application. The table is filled when a PevraVideos is made and is const from then on, so an
 * existing object does not notice a later change of those settings.
 */
#include "PevraVideos.h"

#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Exception.h"

namespace Pevra {

namespace {

std::map<QString, QUrl> Catalogue()
{
    const auto& web = Deployment::Current().Web;
    // The parts are simply joined, so a path must start without a slash: "chime/installation.mp4"
    // becomes the base followed by "/videos/chime/installation.mp4". A base that ended in a slash
    // would give a double one.
    const auto storage = [&](const QString& path) { return QUrl(web.CloudStorage + "/videos/" + path); };
    const auto content = [&](const QString& path) { return QUrl(web.StaticContent + "/videos/" + path); };
    // The scheme ms-appx is Windows' way to name files in the application's own package, so these
    // addresses need no base from the deployment.
    const auto packaged = [](const QString& path) { return QUrl("ms-appx:///Assets/Videos/" + path); };
    // Keys are matched exactly, case included, so renaming one means changing every place that
    // asks for it. A key entered twice would leave one entry without any error.
    return {
        {PevraVideos::MotionTutorialVideoKey, storage("motions-guide.mp4")},
        {"InstallWiredBrick", storage("installation05.mp4")},
        {"InstallWiredConcrete", storage("installation06.mp4")},
        {"InstallWiredWood", storage("installation04.mp4")},
        {"InstallWirelessBrick", storage("installation02.mp4")},
        {"InstallWirelessConcrete", storage("installation03.mp4")},
        {"InstallWirelessWood", storage("installation01.mp4")},
        {"InstallDoorbellWired", content("video_doorbell/installation_wired.mp4")},
        {"InstallDoorbellWireless", content("video_doorbell/installation_battery.mp4")},
        {"InstallMounto", content("mounto_cam/installation.mp4")},
        {"InstallHwbv1", content("en/hwb/installation_windows.mp4")},
        {"InstallHwbv1WFuse", content("video_doorbell_hwb/installation_fusekitversion_entire_process.mp4")},
        {"InstallHwbv1ChimeSelection", content("hwb_v1/chime-selection.mp4")},
        {"InstallChime", content("chime/installation.mp4")},
        {"SplashScreenLogin", packaged("pevra_app_login_video.mp4")},
        {"SplashScreenLoginCropped", packaged("pevra_app_login_video_cropped.mp4")},
        {"SetupAP_Doorbell", packaged("setup/PevraApp_setup_enterAP_doorbell.mp4")},
        {"SetupAP_Mnc", packaged("setup/PevraApp_setup_enterAP_mnc.mp4")},
        {"SetupAP_HW", packaged("setup/PevraApp_setup_enterAP_HW.mp4")},
        {"SetupFacePlate_HW", packaged("setup/PevraApp_setup_replaceFaceplate_HW.mp4")},
    };
}

} // namespace

PevraVideos::PevraVideos() : Uris(Catalogue()) {}

QUrl PevraVideos::Uri(const QString& key) const
{
    // A const map has no operator[], which would also add an empty address for an unknown key.
    const auto found = Uris.find(key);
    if (found == Uris.end())
        throw Exception("There is no video with the key " + key);
    return found->second;
}

TitledVideo PevraVideos::Titled(const QString& key) const
{
    // The text is compared, not the pointer, so any string equal to "MotionZones" gets the
    // tutorial's title and every other key the general one. An unknown key throws in Uri, so no
    // title is ever paired with an empty address.
    const bool isTutorial = key == MotionTutorialVideoKey;
    return {Uri(key), Resources::Text(isTutorial ? "VideoPage_Motion_Tutorial" : "VideoPage_Title")};
}

} // namespace Pevra
