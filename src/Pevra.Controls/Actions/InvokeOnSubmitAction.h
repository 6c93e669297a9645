#pragma once

#include "InvokeCommandAction.h"

namespace Pevra {

/// Runs a command when Enter is pressed in its item. If the command does not run, the key passes on.
class InvokeOnSubmitAction : public InvokeCommandAction
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Pevra
