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

void NavigationHelper::_goBack()
{
    // The main page has no history of its own, but the frame inside it may have.
    if (_frame->CanGoBack())
        _frame->GoBack();
    else
        ServiceLocator::Get<IFrameLocator>()->GoBack();
}

void NavigationHelper::_goForward()
{
    _frame->GoForward();
}

} // namespace Pevra

#include "moc_NavigationHelper.cpp"
#include "moc_ObservableDictionary.cpp"
