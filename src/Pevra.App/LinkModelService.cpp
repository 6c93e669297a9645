#include "LinkModelService.h"

#include "Models/LinkDeviceModel.h"
#include "Models/LinkMenuModel.h"
#include "Models/NavigationEvent.h"
#include "Pages.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/Launcher.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Exception.h"

namespace Pevra {

namespace {

void Select(const LinkModels& links, LinkModel& chosen)
{
    for (const auto& link : links)
        link->IsSelected = false;
    for (const auto& menu : LinkMenuModel::Among(links)) {
        for (const auto& item : menu->Items)
            item->IsSelected = false;
        menu->IsOpen = false;
    }
    chosen.IsSelected = true;
}

} // namespace

LinkModelService::LinkModelService(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                   std::shared_ptr<IActivator> activator, std::shared_ptr<PevraVideos> pevraVideos)
    : _messenger(std::move(messenger)), _frame(std::move(frame)), _activator(std::move(activator)),
      _pevraVideos(std::move(pevraVideos))
{}

Task<> LinkModelService::Follow(LinkModels links, std::shared_ptr<LinkModel> link, std::any arg)
{
    if (!link->PopupMessage->isEmpty()) {
        co_await MessageDialog{.Content = link->PopupMessage, .Commands = {Resources::Text("PevraCodeString_Continue")}}
            .Show();
    } else {
        if (link->IsSelectable())
            Select(links, *link);
        co_await _goTo(link, arg);
        if (link->IsSelectable())
            _frame->ClearCurrentFrameHistory();
    }
    _messenger->Send(NavigationEvent{link});
}

Task<> LinkModelService::_goTo(std::shared_ptr<LinkModel> link, std::any arg)
{
    auto* frame = link->NavigateFromRoot ? _frame->Root() : _frame->Current();
    if (link->Page) {
        frame->Navigate(*link->Page, arg);
    } else if (link->Activator) {
        co_await link->Activator()->Go({});
    } else if (link->Uri && link->LaunchExternally) {
        Launcher::Launch(QUrl(*link->Uri));
    } else if (link->Uri) {
        co_await _activator->Go(*link->Uri);
    } else if (!link->VideoKey.isEmpty()) {
        frame->Navigate(Pages::VideoPage, _pevraVideos->Titled(link->VideoKey));
    } else if (const auto device = std::dynamic_pointer_cast<LinkDeviceModel>(link)) {
        const bool isChime = DeviceKinds::IsChimeFamily(device->Device->Kind);
        frame->Navigate(isChime ? Pages::ChimeSettingsPage : Pages::DevicePage, device->Device);
    } else if (const auto menu = std::dynamic_pointer_cast<LinkMenuModel>(link)) {
        menu->IsOpen = !menu->IsOpen;
        if (menu->IsOpen)
            Q_EMIT menu->Opened();
    } else {
        throw Exception("Don't know how to follow link: " + link->Name.Get());
    }
}

} // namespace Pevra
