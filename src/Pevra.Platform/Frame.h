#pragma once

#include "Page.h"

#include <QPointer>

#include <deque>
#include <functional>
#include <optional>

namespace Pevra {

/// Shows one page at a time and remembers the way back and forward. Every navigation makes a new page.
///
/// A navigation is done when its call returns, except that one asked for by an arriving or departing page follows the
/// one under way. A frame inside a page closes when that page departs.
class Frame : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(Pevra::Page* CurrentPage READ CurrentPage NOTIFY navigated)
    Q_PROPERTY(bool CanGoBack READ CanGoBack NOTIFY backStackChanged)

public:
    explicit Frame(QQuickItem* parent = nullptr);

    void Navigate(PageType page, std::any parameter = {});

    bool CanGoBack() const { return !_backStack.empty(); }
    bool CanGoForward() const { return !_forwardStack.empty(); }
    /// These do nothing when there is nowhere to go.
    void GoBack();
    void GoForward();

    int BackStackDepth() const { return static_cast<int>(_backStack.size()); }
    /// Also forgets the way forward.
    void ClearBackStack();
    // After either of the next two, the page that shows is left off the way forward once the user goes back from it,
    // with every page that lay beyond it: its way back was rewritten because what it did is over.

    /// Takes the latest visit of the page, and all that followed it, out of the way back.
    void ForgetSince(PageType page);
    /// Once the navigation under way is done, the way back leads to this page alone, or nowhere without one. The page
    /// is made when the user goes back to it.
    void SetWayBack(std::optional<PageType> page = {}, std::any parameter = {});

    /// Lets the page depart and shows none, for good.
    void Close();

    Page* CurrentPage() const { return _page; }
    /// Without a page, its name is empty.
    PageType CurrentPageType() const { return _current.Type; }
    const std::any& CurrentParameter() const { return _current.Parameter; }

Q_SIGNALS:
    void navigated();
    void backStackChanged();
    /// The page could not be made; the frame is as it was.
    void navigationFailed(const QString& pageName, const QString& reason);

protected:
    /// A new page whose parent is this frame; it fails when it cannot be made.
    virtual Page* CreatePage(PageType type) = 0;

    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    struct Entry
    {
        PageType Type;
        std::any Parameter;
        bool IsOnWayForward = true;
    };

    void _leaveOffWayForward();

    void _inTurn(std::function<void()> step);
    void _show(NavigationMode mode, Entry entry);
    void _dismissPage();

    QPointer<Page> _page;
    Entry _current;
    std::vector<Entry> _backStack;
    std::vector<Entry> _forwardStack;
    std::deque<std::function<void()>> _steps;
    bool _isClosed = false;
};

} // namespace Pevra
