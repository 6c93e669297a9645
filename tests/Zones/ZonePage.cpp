#include "ZonePage.h"

#include "ScreenSupport/Screen.h"
#include "Support/Waiting.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Pevra::Testing {

namespace {

QQuickItem* Surface()
{
    return Screen::Find("WebSurface");
}

/// Input reaches the page with its next frame, which a script could overtake.
bool HasCaughtUp()
{
    ZonePage::Read("hasCaughtUp = false; requestAnimationFrame(() => requestAnimationFrame(() => hasCaughtUp = true))");
    return ZonePage::Shows("hasCaughtUp");
}

} // namespace

QVariant ZonePage::Read(const QString& expression)
{
    auto* surface = Surface();
    auto* engine = qmlEngine(surface);
    const auto ask = engine->evaluate(R"((view, script) => {
        const reply = {};
        view.runJavaScript(script, value => Object.assign(reply, { value, isDone: true }));
        return reply;
    })");
    const auto reply = ask.call({engine->toScriptValue(surface), expression});
    if (!Eventually([&] { return reply.hasProperty("isDone"); }))
        throw std::logic_error("The page does not answer");
    return reply.property("value").toVariant();
}

bool ZonePage::Shows(const QString& condition)
{
    return Eventually([&] { return Read(condition).toBool(); });
}

bool ZonePage::IsReady()
{
    const bool isFilled = Eventually([] {
        const auto pictures = Screen::FindAll("LivePicture");
        return !pictures.empty() && Read("picture.offsetWidth") == pictures[0]->width() &&
               Read("document.querySelector('#save').textContent") == "Save";
    });
    // The engine drops input until it has painted the page.
    return isFilled && Shows("performance.getEntriesByName('first-contentful-paint').length > 0") && HasCaughtUp();
}

void ZonePage::Click(const QString& selector)
{
    if (!HasCaughtUp())
        throw std::logic_error("The page draws no frames");
    const auto centre = Read(QString("(({x, y, width, height}) => [x + width / 2, y + height / 2])"
                                     "(document.querySelector('%1').getBoundingClientRect())")
                                 .arg(selector))
                            .toList();
    const QPointF point(centre.at(0).toDouble(), centre.at(1).toDouble());
    Screen::Drag(Surface(), point, point);
}

void ZonePage::Drag(QPointF from, QPointF to)
{
    auto* picture = Screen::Find("LivePicture");
    const auto scale = QTransform::fromScale(picture->width(), picture->height());
    Screen::Drag(picture, scale.map(from), scale.map(to));
}

} // namespace Pevra::Testing
