/*
 * Relays one window's size, activity and orientation changes as signals and holds the title bar's
 * state for the markup. Attach must come first; before it, or once the window is destroyed,
 * Activate and RequestAttention do nothing.
 */
#include "ApplicationView.h"

#include <QScreen>

namespace Pevra {

ApplicationView& ApplicationView::Current()
{
    static ApplicationView view;
    return view;
}

void ApplicationView::Attach(QWindow* window)
{
    _window = window;
    Title = QString();
    TitleBarBackground = QColor();
    TitleBarForeground = QColor();
    IsBackButtonVisible = false;
    connect(window, &QWindow::widthChanged, this, &ApplicationView::sizeChanged);
    connect(window, &QWindow::heightChanged, this, &ApplicationView::sizeChanged);
    connect(window, &QWindow::activeChanged, this, &ApplicationView::activeChanged);
    // Windows attached one after another may share a screen, which would otherwise be connected
    // twice.
    connect(window->screen(), &QScreen::primaryOrientationChanged, this, &ApplicationView::orientationChanged,
            Qt::UniqueConnection);
    Q_EMIT sizeChanged();
}

bool ApplicationView::IsLandscape() const
{
    return _window && _window->screen()->isLandscape(Qt::PrimaryOrientation);
}

void ApplicationView::Activate()
{
    if (!_window)
        return;
    // Clears the minimised bit alone, so a maximised window stays maximised.
    _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->setVisible(true);
    _window->raise();
    _window->requestActivate();
}

void ApplicationView::RequestAttention()
{
    if (_window)
        _window->alert(0);
}

} // namespace Pevra

#include "moc_ApplicationView.cpp"
