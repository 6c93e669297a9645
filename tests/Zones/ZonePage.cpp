/*
 * Drives a web page inside the test window by mixing script calls with real mouse and touch
 * events. Read is the base: the waits poll through it, and Click asks it where an element lies.
 * Positions on the video are fractions, turned into web view coordinates before any event is sent.
 * IsReady should hold before the first input.
 */
#include "ZonePage.h"

#include "ScreenSupport/Screen.h"
#include "Support/Waiting.h"

#include <QQmlEngine>
#include <QTest>

namespace Pevra::Testing {

namespace {

// Searches depth first, starting with the item itself, and gives null when nothing matches.
QQuickItem* SurfaceUnder(QQuickItem* item)
{
    if (item->objectName() == "WebSurface")
        return item;
    for (auto* child : item->childItems()) {
        if (auto* surface = SurfaceUnder(child))
            return surface;
    }
    return nullptr;
}

/// Also under a dialog, which hides the rest of the window from Screen.
QQuickItem* Surface()
{
    if (auto* surface = SurfaceUnder(Screen::Window()->contentItem()))
        return surface;
    return Screen::Find("WebSurface");
}

/// Input reaches the page with its next frame, which a script could overtake.
void AwaitFrames()
{
    // The flag is a page global, so it is cleared first, or a true left by an earlier call would
    // end the wait at once. The inner callback runs one frame after the outer one.
    ZonePage::Read("hasCaughtUp = false; requestAnimationFrame(() => requestAnimationFrame(() => hasCaughtUp = true))");
    if (!ZonePage::Shows("hasCaughtUp"))
        throw std::logic_error("The page draws no frames");
}

QPointF OnVideo(QPointF fractions)
{
    // On a 640 by 360 picture, (0.5, 0.25) becomes (320, 90) before the mapping.
    const auto* picture = Screen::Find("LivePicture");
    return picture->mapToItem(Surface(), {fractions.x() * picture->width(), fractions.y() * picture->height()});
}

} // namespace

QVariant ZonePage::Read(const QString& expression)
{
    auto* surface = Surface();
    auto* engine = qmlEngine(surface);
    // runJavaScript answers later, so the callback fills an object already returned. isDone marks
    // the answer even when the value is undefined.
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
    return isFilled && Shows("performance.getEntriesByName('first-contentful-paint').length > 0");
}

void ZonePage::Click(const QString& selector)
{
    AwaitFrames();
    // The selector lands between single quotes, so it must contain none itself. Page pixels serve
    // directly as item coordinates.
    const auto centre = Read(QString("(({x, y, width, height}) => [x + width / 2, y + height / 2])"
                                     "(document.querySelector('%1').getBoundingClientRect())")
                                 .arg(selector))
                            .toList();
    const QPointF point(centre.at(0).toDouble(), centre.at(1).toDouble());
    Screen::Drag(Surface(), point, point);
}

void ZonePage::Drag(QPointF from, QPointF to)
{
    Screen::Drag(Surface(), OnVideo(from), OnVideo(to));
}

void ZonePage::DragWithFinger(QPointF from, QPointF to)
{
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    // Each temporary sequence sends its event when its statement ends, so press, move and release
    // arrive separately.
    const auto touch = [&] { return QTest::touchEvent(Screen::Window(), touchScreen.get()); };
    const auto at = [](QPointF point) { return Surface()->mapToScene(OnVideo(point)).toPoint(); };
    touch().press(0, at(from));
    AwaitFrames();
    touch().move(0, at(to));
    AwaitFrames();
    touch().release(0, at(to));
    AwaitFrames();
}

} // namespace Pevra::Testing
