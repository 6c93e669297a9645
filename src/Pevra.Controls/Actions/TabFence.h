#pragma once

#include "TriggerAction.h"

namespace Pevra {

/// While enabled, Tab and Shift+Tab go round the controls inside its item and never leave it, as they do in a dialog:
/// for a panel that covers the page, whose controls would otherwise take the focus unseen.
class TabFence : public TriggerAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled MEMBER _isEnabled NOTIFY enabledChanged)

Q_SIGNALS:
    void enabledChanged();

protected:
    void componentComplete() override;

private:
    void _apply();

    bool _isEnabled = true;
};

} // namespace Pevra
