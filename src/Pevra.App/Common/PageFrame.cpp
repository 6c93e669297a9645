#include "PageFrame.h"

#include "PageBase.h"
#include "Pevra.Toolkit/Exception.h"
#include "ViewModelActivator.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace Pevra {

namespace {

/// The page's compiled markup, which the engine keeps from its first use on.
QQmlComponent* MarkupOf(const QString& name, QQmlEngine* engine)
{
    if (auto* known = engine->findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly))
        return known;
    QDirIterator files(":/qt/qml/Pevra/App/Pages", {name + ".qml"}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        throw Exception("There is no markup for " + name);
    auto* markup = new QQmlComponent(engine, QUrl("qrc" + files.next()), engine);
    markup->setObjectName(name);
    return markup;
}

} // namespace

Page* PageFrame::CreatePage(PageType type)
{
    auto* engine = qmlEngine(this);
    auto* markup = MarkupOf(type.ToString(), engine);
    if (markup->isError())
        throw Exception(markup->errorString());
    auto viewModel = ViewModelActivator::Instance().Create(type);

    auto* page = qobject_cast<PageBase*>(markup->beginCreate(engine->rootContext()));
    if (!page)
        throw Exception(type.ToString() + " is not a page. " + markup->errorString());
    // Before the bindings are evaluated, so that they never see a page without its view model or size.
    page->Attach(type, this, std::move(viewModel));
    markup->completeCreate();
    return page;
}

} // namespace Pevra

#include "moc_PageFrame.cpp"
