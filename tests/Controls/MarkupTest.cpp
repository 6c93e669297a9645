/*
 * Builds a QML item from a string, puts it in a real window and sends it mouse and key events.
 * Show must come first, because Item, and Click through it, look ids up in the context of the item
 * it built. Warnings from the engine gather in one list, which TearDown expects to be empty unless
 * the test has taken them out.
 */
#include "MarkupTest.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Pevra_ControlsPlugin)

namespace Pevra::Testing {

MarkupTest::MarkupTest()
{
    _engine.addImportPath("qrc:/qt/qml");
    _engine.setOutputWarningsToStandardError(false);
    QObject::connect(&_engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings)
            _warnings.append(warning.toString());
    });
}

void MarkupTest::TearDown()
{
    // The item goes before the check, so that warnings raised while it is destroyed count too.
    _root.reset();
    EXPECT_EQ(_warnings.join('\n'), "");
    PevraTest::TearDown();
}

void MarkupTest::Show(const QByteArray& markup, QSize size)
{
    QQmlComponent component(&_engine);
    component.setData("import QtQuick; import QtQuick.Layouts; import Pevra.Controls\n" + markup,
                      QUrl::fromLocalFile(GALLERY_FILE).resolved(QUrl("Markup.qml")));
    _root.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!_root)
        throw Exception(component.errorString());

    _root->setParentItem(Window.contentItem());
    _root->setSize(size);
    Window.resize(size);
    Window.show();
    Window.requestActivate();
    if (!Eventually([this] { return Window.isExposed() && Window.isActive(); }))
        throw Exception("The window did not appear");
    Settle();
}

void MarkupTest::Expose(const QString& name, QObject* object)
{
    _engine.rootContext()->setContextProperty(name, object);
}

QQuickItem* MarkupTest::Item(const QString& id) const
{
    auto* item = qobject_cast<QQuickItem*>(qmlContext(_root.get())->objectForName(id));
    if (!item)
        throw Exception("The markup has no item " + id);
    return item;
}

void MarkupTest::Click(const QString& id)
{
    // Drawing a frame lays the items out.
    Window.grabWindow();
    const auto* item = Item(id);
    QTest::mouseClick(&Window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

void MarkupTest::Press(Qt::Key key)
{
    QTest::keyClick(&Window, key);
}

} // namespace Pevra::Testing
