/*
 * Builds the main menu in the constructor, in the order in which its entries are listed. Texts are
 * looked up at that moment. Entries differ in what they carry: a page, an address on the web site
 * or an activator.
 */
#include "MainNavigation.h"

#include "Pevra.App/Activators/LogoutActivator.h"
#include "Pevra.App/Models/LinkActivatorModel.h"
#include "Pevra.App/Models/LinkPageModel.h"
#include "Pevra.App/Models/LinkUriModel.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

namespace {

std::shared_ptr<LinkMenuModel> DevicesMenu()
{
    auto menu = std::make_shared<LinkMenuModel>(Resources::Text("PevraMenu_My_Devices"));
    menu->IconCollapsedKey = "DevicesClosedIcon";
    menu->IconExpandedKey = "DevicesOpenIcon";
    return menu;
}

// The path is joined to the site as it stands, so it has to bring its own leading slash: "/help"
// gives the site followed by /help.
std::shared_ptr<LinkModel> WebSiteLink(const QString& path, const QString& nameKey, const QString& iconKey)
{
    auto link =
        std::make_shared<LinkUriModel>(Deployment::Current().Web.Site + path, Resources::Text(nameKey), iconKey);
    link->LaunchExternally = true;
    return link;
}

} // namespace

// Submenu has to stay declared ahead of Links in the class. Members are initialised in order of
// declaration, and Links copies the pointer, which would not be set yet the other way round.
MainNavigation::MainNavigation()
    : Submenu(DevicesMenu()),
      Links{
          PageLink(Pages::HistoryPage, "PevraMenu_Activity", "HomeIcon"),
          Submenu,
          PageLink(Pages::HistoryPage, "PevraMenu_Pevra_Neighborhood", "PevraNeighborhoodIcon"),
          PageLink(Pages::AccountSettingsPage, "PevraMenu_Account_Settings", "AccountIcon"),
          WebSiteLink("/account", "PevraMenu_My_Plan", "CloudRecordingIcon"),
          PageLink(Pages::DeviceSetupStartPage, "PevraMenu_Add_Device", "PlusIcon"),
          WebSiteLink("/store", "PevraMenu_Store", "StoreIcon"),
          PageLink(Pages::PevraPlusWelcomePage, "PevraMenu_Pevra_Plus", "PevraPlusIcon"),
          WebSiteLink("/help", "PevraMenu_Help", "HelpIcon"),
          std::make_shared<LinkActivatorModel<LogoutActivator>>(Resources::Text("PevraMenu_Logout"), "LogoutIcon"),
      }
{}

} // namespace Pevra
