#pragma once

#include "Pevra.Platform/Frame.h"

#include <QHash>
#include <QQmlEngine>

namespace Pevra {

class ObservableDictionary;

/// A frame that makes its pages from their markup and view models. One that stands inside a page is known to the
/// frame locator, in its role, while that page shows.
class PageFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isModal MEMBER IsModal NOTIFY isModalChanged)

public:
    using Frame::Frame;

    /// It shows notices over its page; any other inner frame becomes the current one.
    bool IsModal = false;
    /// What its pages saved, by their places in the history.
    QHash<QString, std::shared_ptr<ObservableDictionary>> SessionState;

Q_SIGNALS:
    void isModalChanged();

protected:
    Page* CreatePage(PageType type) override;
};

} // namespace Pevra
