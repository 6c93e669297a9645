/*
 * Builds the links to the motion settings when constructed: two lead to pages, the last to a
 * video.
 */
#include "MotionSettingsNavigation.h"

#include "Pevra.App/Common/PevraVideos.h"
#include "Pevra.App/Models/LinkPageModel.h"
#include "Pevra.App/Pages.h"

namespace Pevra {

namespace {

std::shared_ptr<LinkModel> TutorialLink()
{
    // No page is given to this link. What sets it apart is the video key, set after construction.
    auto link = std::make_shared<LinkModel>(Resources::Text("PevraMenu_Motion_Tutorial"));
    link->VideoKey = PevraVideos::MotionTutorialVideoKey;
    return link;
}

} // namespace

MotionSettingsNavigation::MotionSettingsNavigation()
    : Links{PageLink(Pages::MotionZonesPage, "PevraMenu_Motion_Zones_and_Range"),
            PageLink(Pages::SmartAlertPage, "PevraMenu_Smart_Alert"), TutorialLink()}
{}

} // namespace Pevra
