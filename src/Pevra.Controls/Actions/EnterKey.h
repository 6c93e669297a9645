#pragma once

#include <QKeyEvent>

namespace Pevra {

/// Whether the event is a press of either Enter key. A key that is held down counts once.
inline bool IsEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    return (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) && !press->isAutoRepeat();
}

} // namespace Pevra
