#pragma once

#include "TriggerAction.h"

namespace Pevra {

/// Gives its item the focus once it is made, or each time that `when` becomes true. With `reason` Qt.TabFocusReason
/// the item shows the focus as if the keyboard had brought it there.
class FocusControl : public TriggerAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool when MEMBER _when NOTIFY whenChanged)
    Q_PROPERTY(Qt::FocusReason reason MEMBER _reason NOTIFY reasonChanged)

Q_SIGNALS:
    void whenChanged();
    void reasonChanged();

protected:
    void componentComplete() override;

private:
    void _focusSoon();

    bool _when = true;
    Qt::FocusReason _reason = Qt::OtherFocusReason;
};

} // namespace Pevra
