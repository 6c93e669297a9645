#pragma once

#include "LinkModel.h"
#include "Pevra.Toolkit/ServiceLocator.h"

namespace Pevra {

/// A link that runs an activator, which is built when the link is followed.
template <std::derived_from<IActivator> ActivatorClass>
class LinkActivatorModel : public LinkModel
{
public:
    LinkActivatorModel(const QString& name, const QString& iconKey, bool isSelectable = false)
        : LinkModel(name, iconKey), _isSelectable(isSelectable)
    {
        Activator = &ServiceLocator::Get<ActivatorClass>;
    }

    bool IsSelectable() const override { return _isSelectable; }

private:
    const bool _isSelectable;
};

} // namespace Pevra
