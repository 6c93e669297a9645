#pragma once

#include "TriggerAction.h"

namespace Pevra {

/// Gives its item the focus once it is made, or each time that `when` becomes true.
class FocusControl : public TriggerAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool when MEMBER _when NOTIFY whenChanged)

Q_SIGNALS:
    void whenChanged();

protected:
    void componentComplete() override;

private:
    void _focusSoon();

    bool _when = true;
};

} // namespace Pevra
