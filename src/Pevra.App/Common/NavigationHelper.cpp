#include "NavigationHelper.h"

#include "PageFrame.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/ServiceLocator.h"

namespace Pevra {

namespace {

QString PageKey(int depth)
{
    return Format("Page-{0}", depth);
}

} // namespace

std::shared_ptr<ObservableDictionary> NavigationHelper::OnNavigatedTo(NavigationMode mode)
{
    int depth = _frame->BackStackDepth();
    _pageKey = PageKey(depth);
    if (mode != NavigationMode::New)
        return _frame->SessionState.value(_pageKey);
    while (_frame->SessionState.remove(PageKey(depth)))
        ++depth;
    return nullptr;
}

std::shared_ptr<ObservableDictionary> NavigationHelper::OnNavigatedFrom()
{
    return _frame->SessionState[_pageKey] = std::make_shared<ObservableDictionary>();
}

// The page that fills the window may hold a frame with a history of its own, such as a device's pages: its way back
// and forward come before the window's.
void NavigationHelper::_goBack()
{
    ServiceLocator::Get<IFrameLocator>()->GoBack();
}

void NavigationHelper::_goForward()
{
    auto* inner = ServiceLocator::Get<IFrameLocator>()->Current();
    (inner->CanGoForward() ? inner : _frame)->GoForward();
}

} // namespace Pevra

#include "moc_NavigationHelper.cpp"
#include "moc_ObservableDictionary.cpp"
