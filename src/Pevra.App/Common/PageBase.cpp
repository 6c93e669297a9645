/*
 * Takes a page through its stay in a frame. Attach comes first and supplies the view model and the
 * navigation helper, which both navigation methods use without a check. Arrival restores state,
 * makes inner frames known to the locator and initializes the view model; departure cleans up,
 * withdraws those frames and collects the state to keep.
 */
#include "PageBase.h"

#include "NavigationHelper.h"
#include "PageFrame.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Toolkit/ServiceLocator.h"
#include "PevraRootViewModelBase.h"

namespace Pevra {

void PageBase::Attach(PageType type, PageFrame* frame, std::shared_ptr<PevraRootViewModelBase> viewModel)
{
    setObjectName(type.ToString());
    setParent(frame);
    setParentItem(frame);
    setSize(frame->size());
    _viewModel = std::move(viewModel);
    _navigationHelper = std::make_shared<NavigationHelper>(frame);
}

void PageBase::OnNavigatedTo(NavigationMode mode, const std::any& parameter)
{
    if (_reportsPageView)
        CrashReporter::TrackPageView(objectName());
    if (const auto state = _navigationHelper->OnNavigatedTo(mode))
        Q_EMIT loadState(state.get());

    const auto frames = ServiceLocator::Get<IFrameLocator>();
    for (auto* inner : findChildren<PageFrame*>()) {
        inner->IsModal ? frames->RegisterModal(inner) : frames->Enter(inner);
        connect(inner, &Frame::navigationFailed, frames->Root(), &Frame::navigationFailed);
    }

    // The inner frames are entered by now, so Initialize already finds them through the locator.
    if (_viewModel)
        _viewModel->Initialize(parameter);
    const auto announce = [this] {
        if (!_isLeft)
            Q_EMIT loaded();
    };
    // Qt drops the queued call if the page is destroyed first; _isLeft covers a page that has been
    // left but still exists.
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void PageBase::OnNavigatedFrom()
{
    _isLeft = true;
    if (_viewModel) {
        RunHandler(&ViewModelBase::Cleanup, _viewModel);
        _viewModel->Retire();
    }

    const auto frames = ServiceLocator::Get<IFrameLocator>();
    for (auto* inner : findChildren<PageFrame*>())
        inner->IsModal ? frames->UnregisterModal(inner) : frames->Leave(inner);

    // The frame's SessionState shares ownership of the dictionary, so the raw pointer stays valid
    // after the temporary is gone.
    Q_EMIT saveState(_navigationHelper->OnNavigatedFrom().get());
}

QObject* PageBase::_viewModelObject() const
{
    return _viewModel.get();
}

QObject* PageBase::_navigationHelperObject() const
{
    return _navigationHelper.get();
}

} // namespace Pevra

#include "moc_PageBase.cpp"
