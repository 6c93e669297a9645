#pragma once

#include <QQuickItem>

/// The zone-drawing page in the real web view. It is worked with the mouse and the keyboard.
namespace Pevra::Testing::ZonePage {

/// The value of a script expression.
QVariant Read(const QString& expression);
/// Waits until the expression is true.
[[nodiscard]] bool Shows(const QString& condition);
/// Waits until the page has its zones and texts, and the video has its place.
[[nodiscard]] bool IsReady();

/// Clicks the element that a selector names.
void Click(const QString& selector);
/// Between two points in fractions of the video, as the host shows it.
void Drag(QPointF from, QPointF to);
void DragWithFinger(QPointF from, QPointF to);

} // namespace Pevra::Testing::ZonePage
