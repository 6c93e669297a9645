/*
 * Lets markup resolve packaged addresses through one shared object, which keeps no state and
 * leaves the work to PackagedAddress.
 */
#pragma once

#include "Pevra.Platform/PackagedAddress.h"

#include <QObject>
#include <QQmlEngine>

namespace Pevra {

/// Packaged addresses for markup.
class Assets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QUrl Resolve(const QString& address) const { return PackagedAddress::Resolve(address); }
};

} // namespace Pevra
