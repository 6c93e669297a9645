#pragma once

#include "LinkModel.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

/// A link to a page.
class LinkPageModel : public LinkModel
{
public:
    LinkPageModel(PageType page, const QString& name, const QString& iconKey) : LinkModel(name, iconKey)
    {
        Page = page;
    }
};

/// A link to the page that is labelled with the text of `nameKey`.
inline std::shared_ptr<LinkModel> PageLink(PageType page, const QString& nameKey, const QString& iconKey = {})
{
    return std::make_shared<LinkPageModel>(page, Resources::Text(nameKey), iconKey);
}

} // namespace Pevra
