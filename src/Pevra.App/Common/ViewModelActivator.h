#pragma once

#include "Pevra.App/Pages.h"
#include "Pevra.Toolkit/ServiceLocator.h"
#include "PevraRootViewModelBase.h"

#include <map>

namespace Pevra {

/// Knows each page's view model, and has the container build a new one for every visit.
class ViewModelActivator
{
public:
    static const ViewModelActivator& Instance();

    template <typename ViewModel>
    void Add(PageType page)
    {
        _factories[page.Name] = [] { return ServiceLocator::Get<ViewModel>(); };
    }

    void AddWithoutViewModel(PageType page);

    /// These fail for a page that was never added.
    std::shared_ptr<PevraRootViewModelBase> Create(PageType page) const;
    PageType PageNamed(const QString& name) const;

private:
    ViewModelActivator();
    void _requireEveryMarkup() const;

    std::map<std::string_view, std::function<std::shared_ptr<PevraRootViewModelBase>()>> _factories;
};

} // namespace Pevra
