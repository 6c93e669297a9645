#pragma once

#include "Support/PevraTest.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Pevra::Testing {

/// Shows a piece of markup in a window and drives it with real input events. A QML warning fails the test.
class MarkupTest : public PevraTest
{
protected:
    MarkupTest();
    void TearDown() override;

    /// The markup is an item; it has the usual imports, and sees what was given to Expose.
    void Show(const QByteArray& markup, QSize size = {400, 400});
    void Expose(const QString& name, QObject* object);

    /// The item of the shown markup with this id.
    QQuickItem* Item(const QString& id) const;

    void Click(const QString& id);
    void Press(Qt::Key key);

    QStringList TakeWarnings() { return std::exchange(_warnings, {}); }

    QQuickWindow Window;

private:
    QStringList _warnings;
    QQmlEngine _engine;
    std::unique_ptr<QQuickItem> _root;
};

} // namespace Pevra::Testing
