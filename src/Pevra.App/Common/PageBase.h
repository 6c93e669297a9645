#pragma once

#include "Pevra.Platform/Page.h"

#include <QQmlEngine>

namespace Pevra {

class NavigationHelper;
class PageFrame;
class PevraRootViewModelBase;

/// What every page does on arrival and departure. Markup derives from PevraPage, which adds the look.
class PageBase : public Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* vm READ _viewModelObject CONSTANT)
    Q_PROPERTY(QObject* frame READ parent CONSTANT)
    Q_PROPERTY(QObject* navigationHelper READ _navigationHelperObject CONSTANT)
    Q_PROPERTY(bool reportsPageView MEMBER _reportsPageView NOTIFY reportsPageViewChanged)

public:
    using Page::Page;

    void Attach(PageType type, PageFrame* frame, std::shared_ptr<PevraRootViewModelBase> viewModel);
    std::shared_ptr<PevraRootViewModelBase> ViewModel() const { return _viewModel; }

    void OnNavigatedTo(NavigationMode mode, const std::any& parameter) override;
    void OnNavigatedFrom() override;

Q_SIGNALS:
    /// A turn after arrival, unless the page has been left by then.
    void loaded();
    /// On a return to the page, with the ObservableDictionary that it filled in saveState.
    void loadState(QObject* state);
    void saveState(QObject* state);
    void reportsPageViewChanged();

private:
    QObject* _viewModelObject() const;
    QObject* _navigationHelperObject() const;

    std::shared_ptr<PevraRootViewModelBase> _viewModel;
    std::shared_ptr<NavigationHelper> _navigationHelper;
    bool _reportsPageView = true;
    bool _isLeft = false;
};

} // namespace Pevra
