/*
 * Reads the application's Qt Quick scene and drives it with simulated mouse and key events.
 * Lookups walk the item tree afresh, so no list of items outlives a change of the scene. A click
 * by name goes from Find(), which polls until an enabled match is there, through BringToRest(),
 * which scrolls it into view and waits for it to stop moving, to a mouse event at its centre.
 * Actions need the application's window to exist already.
 */
#include "Screen.h"

#include "Pevra.Platform/ApplicationView.h"
#include "Support/Waiting.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace Pevra::Testing {

namespace {

// Parents come before their children, an order that FindAll() and VisibleItems() build on. Opacity
// is not inherited as a property, so a transparent item has to end the walk here, or its children
// would count as visible.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& items)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    items.push_back(item);
    // The browser engine's own items have no type information, which the sanitizer takes for corruption.
    if (item->inherits("QQuickWebEngineView"))
        return;
    for (auto* child : item->childItems())
        Collect(child, items);
}

std::vector<QQuickItem*> VisibleItems()
{
    std::vector<QQuickItem*> items;
    Collect(Screen::Window()->contentItem(), items);
    const auto isModalPopup = [](QQuickItem* item) {
        return item->inherits("QQuickPopupItem") && item->parent() && item->parent()->property("modal").toBool();
    };
    // Searching from the back finds the last modal popup of the walk, so with two open at once the
    // later one in the tree is used. The list is then built again from that popup alone, which
    // hides the page behind it from every lookup.
    if (const auto modal = std::find_if(items.rbegin(), items.rend(), isModalPopup); modal != items.rend()) {
        auto* dialog = *modal;
        items.clear();
        Collect(dialog, items);
    }
    return items;
}

bool HasName(const QQuickItem* item, const QString& name)
{
    // Attached accessibility data hangs on the item as a plain QObject child, so childItems()
    // would not give it.
    for (const auto* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached") && child->property("name") == name)
            return true;
    }
    // A text input is not named by its text, since that is what has been typed into it.
    return item->objectName() == name || item->property("label") == name ||
           (!item->inherits("QQuickTextInput") && item->property("text") == name);
}

QPoint Centre(const QQuickItem* item)
{
    return item->mapToScene(QRectF({}, item->size()).center()).toPoint();
}

/// Layouts are only done when a frame is drawn.
void AwaitFrame()
{
    const QSignalSpy frames(Screen::Window(), &QQuickWindow::afterAnimating);
    Screen::Window()->update();
    if (!Eventually([&] { return !frames.isEmpty(); }))
        throw std::logic_error("The window draws no frame");
}

void ScrollIntoView(QQuickItem* item)
{
    // Goes on through all ancestors, since one scrolling view may lie inside another. The place is
    // mapped anew for each, after the inner views have moved the item.
    for (auto* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const auto place = item->mapRectToItem(view, QRectF({}, item->size()));
        // In a view 400 high, an item from 450 to 490 has `before` 450 and `beyond` 90, so the
        // view scrolls by 90. An item from 50 to 600 scrolls by 50, not 200, which keeps its top
        // in view. One from -30 scrolls back by 30.
        const auto scroll = [view](const char* offset, qreal before, qreal beyond) {
            if (const qreal distance = before < 0 ? before : std::max(0.0, std::min(before, beyond)))
                view->setProperty(offset, view->property(offset).toReal() + distance);
        };
        scroll("contentX", place.left(), place.right() - view->width());
        scroll("contentY", place.top(), place.bottom() - view->height());
    }
}

/// False when the item went away meanwhile, as a list's rows do.
bool BringToRest(const QPointer<QQuickItem>& item)
{
    // Empty at first, so at least one frame is drawn. The item rests once a frame leaves its
    // centre where it was; the QPointer turns null if the item is deleted meanwhile.
    std::optional<QPoint> previous;
    while (item && previous != Centre(item)) {
        ScrollIntoView(item);
        previous = Centre(item);
        AwaitFrame();
    }
    return item && item->isVisible();
}

// Looks the name up again when the item vanished while coming to rest. The loop also ends when
// Find() throws.
QQuickItem* FindAtRest(const QString& name, int n)
{
    for (;;) {
        if (auto* item = Screen::Find(name, n); BringToRest(item))
            return item;
    }
}

void ClickAtRest(QQuickItem* item, Qt::MouseButton button)
{
    QTest::mouseClick(Screen::Window(), button, {}, Centre(item));
    Settle();
}

} // namespace

QQuickWindow* Screen::Window()
{
    return qobject_cast<QQuickWindow*>(ApplicationView::Current().Window());
}

std::vector<QQuickItem*> Screen::FindAll(const QString& name)
{
    std::vector<QQuickItem*> controls, labels;
    for (auto* item : VisibleItems()) {
        // Descendants directly follow their ancestor in the walk, so comparing with the last match
        // is enough. A button and the text inside it thus count once.
        const bool isInControl = !controls.empty() && controls.back()->isAncestorOf(item);
        if (!isInControl && HasName(item, name) && !item->inherits("Pevra::Page"))
            (item->inherits("QQuickText") ? labels : controls).push_back(item);
    }
    auto& items = controls.empty() ? labels : controls;
    // Centres at (200, 50) and (40, 50) share a row, so the left one comes first.
    std::ranges::sort(items, {}, [](QQuickItem* item) { return std::pair(Centre(item).y(), Centre(item).x()); });
    return items;
}

QQuickItem* Screen::Find(const QString& name, int n)
{
    std::vector<QQuickItem*> items;
    const auto isThere = [&] {
        items = FindAll(name);
        // Disabled items go only after FindAll() has preferred controls to labels, so a disabled
        // control still keeps a label of the same name from being found.
        std::erase_if(items, [](QQuickItem* item) { return !item->isEnabled(); });
        return std::ssize(items) > n;
    };
    if (!Eventually(isThere))
        throw Exception('"' + name + "\" is not on the screen, or not enabled. It shows: " + Texts().join(" | "));
    return items[n];
}

QStringList Screen::Texts()
{
    QStringList texts;
    for (const auto* item : VisibleItems()) {
        // The displayed text of an input is what a person sees, so a masked password appears as
        // its mask.
        if (item->inherits("QQuickText"))
            texts << item->property("text").toString();
        else if (item->inherits("QQuickTextInput"))
            texts << item->property("displayText").toString();
    }
    texts.removeAll(QString());
    return texts;
}

// Case counts, and the text must lie within a single item.
bool Screen::Shows(const QString& text)
{
    return !Texts().filter(text).isEmpty();
}

void Screen::Click(const QString& name, int n)
{
    ClickAtRest(FindAtRest(name, n), Qt::LeftButton);
}

void Screen::Click(QQuickItem* item, Qt::MouseButton button)
{
    // Given an item and not a name, there is nothing to look up again, so this throws where
    // FindAtRest() would retry.
    if (!BringToRest(item))
        throw std::logic_error("The item went away before it could be clicked");
    ClickAtRest(item, button);
}

void Screen::Drag(QQuickItem* item, QPointF from, QPointF to)
{
    constexpr int Steps = 8;
    BringToRest(item);
    // Mapped only after the item rests, because scrolling moves it within the window.
    const auto start = item->mapToScene(from);
    const auto end = item->mapToScene(to);
    QTest::mousePress(Window(), Qt::LeftButton, {}, start.toPoint());
    for (int step = 1; step <= Steps; ++step) {
        // From x 100 to 180 the pointer goes to 110, 120 and so on up to 180, with a frame after
        // each move.
        QTest::mouseMove(Window(), (start + (end - start) * step / Steps).toPoint());
        AwaitFrame();
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, end.toPoint());
    Settle();
}

void Screen::Type(const QString& name, const QString& text)
{
    Click(name);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    // Goes by whole code points, so that a character outside the basic plane arrives in one event
    // and not as two surrogate halves.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
}

void Screen::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window(), key, modifiers);
    Settle();
}

void Screen::Resize(QSize size)
{
    Window()->resize(size);
    // The window system may apply a new size later, so wait for the content to have it before a
    // frame lays it out.
    if (!Eventually([&] { return Window()->contentItem()->size() == size; }))
        throw std::logic_error("The window does not take the size");
    AwaitFrame();
}

void Screen::Screenshot(const QString& name)
{
    const auto folder = qEnvironmentVariable("PEVRA_SCREENSHOTS");
    const auto before = Window()->size();
    for (const auto& [suffix, size] : {std::pair{"wide", QSize(1280, 800)}, {"narrow", QSize(360, 640)}}) {
        Resize(size);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        // In milliseconds, and spent only when a picture is saved.
        constexpr int Animations = 400;
        QTest::qWait(Animations);
        Window()->grabWindow().save(folder + '/' + name + '-' + suffix + ".png");
    }
    Resize(before);
}

} // namespace Pevra::Testing
