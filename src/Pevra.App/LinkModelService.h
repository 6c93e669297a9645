#pragma once

#include "Common/PevraVideos.h"
#include "ILinkModelService.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Toolkit/Messenger.h"

namespace Pevra {

/// Follows links through the frames, the router and the desktop's launcher.
class LinkModelService : public ILinkModelService, public Owner
{
public:
    LinkModelService(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                     std::shared_ptr<IActivator> activator, std::shared_ptr<PevraVideos> pevraVideos);

    Task<> Follow(LinkModels links, std::shared_ptr<LinkModel> link, std::any arg = {}) override;

private:
    Task<> _goTo(std::shared_ptr<LinkModel> link, std::any arg);

    const std::shared_ptr<Messenger> _messenger;
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<IActivator> _activator;
    const std::shared_ptr<PevraVideos> _pevraVideos;
};

} // namespace Pevra
