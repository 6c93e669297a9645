#pragma once

#include "TriggerAction.h"

namespace Pevra {

/// Makes Enter in its item move the focus on, as Tab does.
class TabOnEnter : public TriggerAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled MEMBER _isEnabled NOTIFY enabledChanged)

Q_SIGNALS:
    void enabledChanged();

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _isEnabled = true;
};

} // namespace Pevra
