#pragma once

#include "Pevra.Toolkit/ObservableObject.h"

#include <QColor>
#include <QPointer>
#include <QWindow>

namespace Pevra {

/// The application's one window, as code outside the markup sees it. Without a window it has no size and does nothing.
class ApplicationView : public ObservableObject
{
    Q_OBJECT

public:
    /// Added to the application's name in the window's title.
    PEVRA_PROPERTY(QString, Title)
    /// The colours of the pages' title bar; the theme's while they are invalid.
    PEVRA_PROPERTY(QColor, TitleBarBackground)
    PEVRA_PROPERTY(QColor, TitleBarForeground)
    PEVRA_PROPERTY(bool, IsBackButtonVisible)

    static ApplicationView& Current();

    /// Starts afresh with this window.
    void Attach(QWindow* window);
    QWindow* Window() const { return _window; }

    QSizeF Bounds() const { return _window ? _window->size() : QSize(); }
    bool IsActive() const { return _window && _window->isActive(); }
    bool IsLandscape() const;

    /// Shows the window, also when it is minimised, and brings it to the front.
    void Activate();
    /// Asks the desktop to mark the window until the user turns to it.
    void RequestAttention();

Q_SIGNALS:
    void sizeChanged();
    void orientationChanged();
    void activeChanged();
    /// The user pressed the back button; markup raises it.
    void backRequested();

private:
    QPointer<QWindow> _window;
};

} // namespace Pevra
