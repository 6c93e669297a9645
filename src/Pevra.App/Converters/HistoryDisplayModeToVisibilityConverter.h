#pragma once

#include "Pevra.App/Models/HistoryDisplayMode.h"

#include <QObject>
#include <QQmlEngine>

namespace Pevra {

/// Tells markup whether a list is in its normal mode or, with `reverse`, in any other.
class HistoryDisplayModeToVisibilityConverter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool reverse MEMBER Reverse NOTIFY reverseChanged)

public:
    bool Reverse = false;

    Q_INVOKABLE bool Convert(int mode) const { return (mode == qToUnderlying(HistoryDisplayMode::Normal)) != Reverse; }

Q_SIGNALS:
    void reverseChanged();
};

} // namespace Pevra
