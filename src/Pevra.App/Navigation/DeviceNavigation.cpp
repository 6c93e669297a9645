/*
 * Builds the menu of a device's pages in two versions, one for its owner and one for a user it is
 * shared with. Both come from a single list in menu order, from which the shared version leaves
 * out the owner's entries.
 */
#include "DeviceNavigation.h"

#include "Pevra.App/Models/LinkPageModel.h"
#include "Pevra.App/Pages.h"

namespace Pevra {

namespace {

enum class Audience { Owner, SharedUser };

LinkModels LinksFor(Audience audience)
{
    LinkModels links;
    const auto forAll = [&](PageType page, const char* nameKey, const char* iconKey) {
        // Returns a copy of the pointer, so the caller can go on changing the link after the list
        // has grown.
        return links.emplace_back(PageLink(page, nameKey, iconKey));
    };
    const auto forOwner = [&](PageType page, const char* nameKey, const char* iconKey, const char* id = "") {
        // For a shared user nothing is added, and the other links keep their order.
        if (audience == Audience::Owner)
            forAll(page, nameKey, iconKey)->Id = id;
    };

    forAll(Pages::MainPage, "PevraMenu_All_Activity", "HomeIcon")->NavigateFromRoot = true;
    forAll(Pages::DeviceHistoryPage, "PevraMenu_Device_Activity", "DoorbellIcon");
    forAll(Pages::DeviceSettingsPage, "PevraMenu_Device_Settings", "DeviceSettingsIcon");
    // This link and the next have the same label and icon, so only their Id tells them apart.
    forOwner(Pages::MotionSettingsMenuPage, "PevraMenu_Motion_Settings", "MotionIcon",
             DeviceNavigation::MotionSettingsLink);
    forOwner(Pages::MotionZones2Page, "PevraMenu_Motion_Settings", "MotionIcon",
             DeviceNavigation::PevraHwbMotionZonesLink);
    forOwner(Pages::SharedUsersPage, "PevraMenu_Shared_Users", "SharedUserIcon");
    forAll(Pages::PorchletLinkedChimesPage, "PevraMenu_Linked_Chimes", "ChimeIcon");
    forAll(Pages::PevraPlusWelcomePage, "PevraMenu_Pevra_Plus", "PevraPlusIcon");
    forOwner(Pages::InstallationPage, "PevraMenu_Installation_Videos", "HelpIcon");
    forAll(Pages::VideoOnDemandPage, "PevraMenu_Live_View", "LiveViewIcon");
    return links;
}

} // namespace

// Each version gets link objects of its own, so marking a link in one leaves the other unchanged.
DeviceNavigation::DeviceNavigation() : Links(LinksFor(Audience::Owner)), SharedLinks(LinksFor(Audience::SharedUser)) {}

} // namespace Pevra
