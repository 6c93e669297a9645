#pragma once

#include "LinkModel.h"

namespace Pevra {

/// A link that folds further links in and out. Its icon follows its state.
class LinkMenuModel : public LinkModel
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<LinkModel>, Items)
    PEVRA_PROPERTY(bool, IsOpen)
    PEVRA_PROPERTY(QString, IconCollapsedKey)
    PEVRA_PROPERTY(QString, IconExpandedKey)

    explicit LinkMenuModel(const QString& name);

    /// The sub-menus among the links.
    static std::vector<std::shared_ptr<LinkMenuModel>> Among(const LinkModels& links);

    bool IsSelectable() const override { return false; }
    bool HasMenu() const override { return true; }

Q_SIGNALS:
    /// The user has opened it.
    void Opened();

private:
    void _recalculateIcon();
};

} // namespace Pevra
