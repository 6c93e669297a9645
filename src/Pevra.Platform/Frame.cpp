/*
 * Holds the page that shows and two stacks of entries, each a page type with its parameter, from
 * which pages are made again. Navigation, rewriting the way back and closing are steps that
 * _inTurn runs one after another, so a page's handlers can ask for a step while another is
 * changing the stacks. _show makes the page, moves the entries, dismisses the old page and then
 * announces the new one.
 */
#include "Frame.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Spawn.h"

namespace Pevra {

Frame::Frame(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    // _show changes the stacks without a signal for them, so each completed navigation also counts
    // as a change of the back stack.
    connect(this, &Frame::navigated, this, &Frame::backStackChanged);
}

void Frame::Navigate(PageType page, std::any parameter)
{
    _inTurn([this, entry = Entry{page, std::move(parameter)}] { _show(NavigationMode::New, entry); });
}

void Frame::GoBack()
{
    _inTurn([this] {
        if (CanGoBack())
            _show(NavigationMode::Back, _backStack.back());
    });
}

void Frame::GoForward()
{
    _inTurn([this] {
        if (CanGoForward())
            _show(NavigationMode::Forward, _forwardStack.back());
    });
}

// Acts at once instead of waiting its turn, so a call from OnNavigatedTo also removes the entry
// that _show has just pushed.
void Frame::ClearBackStack()
{
    _backStack.clear();
    _forwardStack.clear();
    Q_EMIT backStackChanged();
}

void Frame::ForgetSince(PageType page)
{
    _inTurn([this, page] {
        // Searches from the newest entry. With A, B, A, C on the stack, forgetting A leaves A, B;
        // a page that is not found leaves the stack alone.
        const auto visit = std::ranges::find(_backStack.rbegin(), _backStack.rend(), page, &Entry::Type);
        if (visit != _backStack.rend())
            _backStack.erase(std::prev(visit.base()), _backStack.end());
        _leaveOffWayForward();
        Q_EMIT backStackChanged();
    });
}

void Frame::SetWayBack(std::optional<PageType> page, std::any parameter)
{
    _inTurn([this, page, parameter = std::move(parameter)] {
        _backStack.clear();
        if (page)
            _backStack.push_back({*page, parameter});
        _leaveOffWayForward();
        Q_EMIT backStackChanged();
    });
}

void Frame::Close()
{
    _inTurn([this] {
        // Set first, so that steps already waiting, or asked for by the departing page, are
        // dropped by _inTurn.
        _isClosed = true;
        ClearBackStack();
        _dismissPage();
    });
}

void Frame::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (_page)
        _page->setSize(geometry.size());
}

void Frame::_inTurn(std::function<void()> step)
{
    _steps.push_back(std::move(step));
    // The running step stays at the front until it returns, so a second entry means that a loop
    // further up the call stack will reach this one.
    if (_steps.size() > 1)
        return;
    for (; !_steps.empty(); _steps.pop_front()) {
        if (!_isClosed)
            RunHandler(_steps.front());
    }
}

// Takes the entry by value, since GoBack and GoForward pass the last element of a stack that is
// popped here.
void Frame::_show(NavigationMode mode, Entry entry)
{
    Page* page = nullptr;
    try {
        page = CreatePage(entry.Type);
    } catch (const std::exception& error) {
        Q_EMIT navigationFailed(entry.Type.ToString(), MessageOf(error));
        return;
    }

    // Going back from C with A, B on the back stack pops B and pushes C onto the forward stack;
    // going forward does the reverse.
    auto& behind = mode == NavigationMode::Back ? _forwardStack : _backStack;
    auto& ahead = mode == NavigationMode::Back ? _backStack : _forwardStack;
    if (mode == NavigationMode::New)
        ahead.clear();
    else if (!ahead.empty())
        ahead.pop_back();
    if (mode == NavigationMode::Back && !_current.IsOnWayForward)
        // The way forward from here went through the page that is left, which is not to be shown again.
        behind.clear();
    else if (_page)
        behind.push_back(_current);
    _dismissPage();

    // Set only after _dismissPage, which clears both fields, and before OnNavigatedTo, so that the
    // arriving page is already the current one.
    _page = page;
    _current = entry;
    page->setSize(size());
    page->setFocus(true);
    RunHandler(&Page::OnNavigatedTo, page, mode, entry.Parameter);
    Q_EMIT navigated();
}

void Frame::_leaveOffWayForward()
{
    _current.IsOnWayForward = false;
    _forwardStack.clear();
}

void Frame::_dismissPage()
{
    if (!_page)
        return;
    for (auto* inner : _page->findChildren<Frame*>())
        inner->Close();
    RunHandler(&Page::OnNavigatedFrom, _page.data());
    // Deleted later, since one of its own handlers may have asked for this.
    _page->setVisible(false);
    _page->setFocus(false);
    _page->deleteLater();
    _page.clear();
    _current = {};
}

} // namespace Pevra

#include "moc_Frame.cpp"
