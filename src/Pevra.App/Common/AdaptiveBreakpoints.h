#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Pevra {

/// The window widths from which the layouts widen.
class AdaptiveBreakpoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int Medium READ getMedium CONSTANT)
    Q_PROPERTY(int Large READ getLarge CONSTANT)

public:
    static constexpr int Medium = 750;
    static constexpr int Large = 950;

private:
    int getMedium() const { return Medium; }
    int getLarge() const { return Large; }
};

} // namespace Pevra
