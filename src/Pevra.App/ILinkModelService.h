#pragma once

#include "Models/LinkModel.h"
#include "Pevra.Toolkit/Collections.h"

#include <any>

namespace Pevra {

/// Carries out the links of the menus.
class ILinkModelService
{
public:
    virtual ~ILinkModelService() = default;

    /// Marks the link among `links`, its menu's top level, and goes where it leads; a page receives `arg`.
    /// Ends with a NavigationEvent, or fails when the link leads nowhere.
    virtual Task<> Follow(LinkModels links, std::shared_ptr<LinkModel> link, std::any arg = {}) = 0;

    /// The first link to the page, or none.
    static std::shared_ptr<LinkModel> FindPage(PageType page, const LinkModels& source)
    {
        return FindFirst(source, [&](const auto& link) { return link->Page == page; }).value_or(nullptr);
    }
};

} // namespace Pevra
