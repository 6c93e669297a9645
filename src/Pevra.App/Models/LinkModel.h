#pragma once

#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Platform/Page.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// An entry of a menu: a label, an icon and one destination. ILinkModelService follows it.
class LinkModel : public ObservableObject
{
    Q_OBJECT
    Q_PROPERTY(bool HasMenu READ HasMenu CONSTANT)

public:
    /// Tells apart links that have the same name.
    PEVRA_PROPERTY(QString, Id)
    PEVRA_PROPERTY(QString, Name)
    /// A key of the Icons table.
    PEVRA_PROPERTY(QString, IconKey)
    /// While it is not empty, following the link only shows it.
    PEVRA_PROPERTY(QString, PopupMessage)
    PEVRA_PROPERTY(bool, IsSelected)
    /// Uri is opened by the desktop, not inside the application.
    PEVRA_PROPERTY(bool, LaunchExternally)

    // The destination is the first of these that is set.
    std::optional<PageType> Page;
    std::function<std::shared_ptr<IActivator>()> Activator;
    std::optional<QString> Uri;
    QString VideoKey;

    /// The page replaces the one that shows the menu.
    bool NavigateFromRoot = false;

    explicit LinkModel(const QString& name = {}, const QString& iconKey = {});

    /// Following the link moves the menu's mark to it and starts a fresh history.
    virtual bool IsSelectable() const { return true; }
    virtual bool HasMenu() const { return false; }
};

using LinkModels = std::vector<std::shared_ptr<LinkModel>>;

} // namespace Pevra
