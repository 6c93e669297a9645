#pragma once

#include <QObject>
#include <QQmlEngine>

#include <optional>

namespace Pevra {

/// Tells markup what kind of machine it runs on.
class DeviceHardware : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool IsPhone READ IsPhone CONSTANT)
    Q_PROPERTY(bool IsTablet READ IsTablet CONSTANT)

public:
    bool IsPhone();
    bool IsTablet();

private:
    std::optional<bool> _isPhone;
    std::optional<bool> _isTablet;
};

} // namespace Pevra
