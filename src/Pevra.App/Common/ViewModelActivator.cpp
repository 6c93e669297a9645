/*
 * Maps page names to factories that build their view models. The constructor runs every feature
 * list, each of which adds its pages to the map, and then compares the result with the markup in
 * the resources. Afterwards the one shared instance is only handed out as const, so lookups by
 * page or by name read a map that no longer changes.
 */
#include "ViewModelActivator.h"

#include "Pevra.Toolkit/Exception.h"

#include <QDirIterator>
#include <QFileInfo>

namespace Pevra {

// Each feature lists its pages in a file beside its view models: ViewModels/Setup/SetupPages.cpp and so on.
void AddCallPages(ViewModelActivator& pages);
void AddSetupPages(ViewModelActivator& pages);
void AddAccountPages(ViewModelActivator& pages);
void AddSettingsPages(ViewModelActivator& pages);
void AddMainPages(ViewModelActivator& pages);
void AddMotionPages(ViewModelActivator& pages);
void AddPevraPlusPages(ViewModelActivator& pages);
void AddSharedUsersPages(ViewModelActivator& pages);
void AddSubscriptionPages(ViewModelActivator& pages);
void AddWelcomePages(ViewModelActivator& pages);

ViewModelActivator::ViewModelActivator()
{
    AddCallPages(*this);
    AddSetupPages(*this);
    AddAccountPages(*this);
    AddSettingsPages(*this);
    AddMainPages(*this);
    AddMotionPages(*this);
    AddPevraPlusPages(*this);
    AddSharedUsersPages(*this);
    AddSubscriptionPages(*this);
    AddWelcomePages(*this);
    // Has to come last: it looks up in the map what the lists above have added.
    _requireEveryMarkup();
}

// A page whose feature list was never called fails here, when the first page is shown, and not on its first visit.
void ViewModelActivator::_requireEveryMarkup() const
{
    QDirIterator markup(":/qt/qml/Pevra/App/Pages", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (markup.hasNext()) {
        // The file's name without its last suffix must equal the page's name, so Sub/MainPage.qml
        // needs the key "MainPage".
        const auto name = QFileInfo(markup.next()).completeBaseName().toStdString();
        if (!_factories.contains(name))
            throw Exception("No feature list adds the page " + QString::fromStdString(name));
    }
}

const ViewModelActivator& ViewModelActivator::Instance()
{
    // Built on the first call. If the constructor throws, the object doesn't count as built, and
    // the next call tries again.
    static const ViewModelActivator activator;
    return activator;
}

void ViewModelActivator::AddWithoutViewModel(PageType page)
{
    // The page gets an entry all the same, so Create returns null for it instead of throwing.
    _factories[page.Name] = [] { return nullptr; };
}

std::shared_ptr<PevraRootViewModelBase> ViewModelActivator::Create(PageType page) const
{
    const auto factory = _factories.find(page.Name);
    if (factory == _factories.end())
        throw Exception("ViewModel not found in this assembly: " + page.ToString());
    return factory->second();
}

PageType ViewModelActivator::PageNamed(const QString& name) const
{
    const auto factory = _factories.find(name.toStdString());
    if (factory == _factories.end())
        throw Exception("Page not found in this assembly: " + name);
    // Takes the name from the map's key, as the string made for the lookup is already gone.
    return {factory->first};
}

} // namespace Pevra
