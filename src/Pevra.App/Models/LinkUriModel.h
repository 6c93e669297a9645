#pragma once

#include "LinkModel.h"

namespace Pevra {

/// A link to a web address.
class LinkUriModel : public LinkModel
{
public:
    LinkUriModel(const QString& uri, const QString& name, const QString& iconKey = {}) : LinkModel(name, iconKey)
    {
        Uri = uri;
    }

    bool IsSelectable() const override { return false; }
};

} // namespace Pevra
