#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// The application's window as a person uses it. A control is named by what a screen reader says for it: its label,
/// its text, or else its objectName. While a modal dialog is open, only the dialog can be seen and used.
/// Every action waits for its control, and throws when it does not come.
namespace Pevra::Testing::Screen {

QQuickWindow* Window();

/// The visible items of that name, from top to bottom; it does not wait.
std::vector<QQuickItem*> FindAll(const QString& name);
/// The n-th enabled control of that name, or failing those the n-th label.
QQuickItem* Find(const QString& name, int n = 0);

/// Whether a visible text contains this one now.
bool Shows(const QString& text);
/// The texts that are visible now.
QStringList Texts();

void Click(const QString& name, int n = 0);
/// Scrolls the item into view first.
void Click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton);
/// Between two points of the item.
void Drag(QQuickItem* item, QPointF from, QPointF to);
/// Replaces the text of a field by key presses.
void Type(const QString& name, const QString& text);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

void Resize(QSize size);

/// With $PEVRA_SCREENSHOTS naming a folder, saves the window there at a desktop's size and at a phone's.
/// Either way it lays the page out at both, so that a layout's warnings come to light.
void Screenshot(const QString& name);

} // namespace Pevra::Testing::Screen
