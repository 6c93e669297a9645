#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Pevra {

/// The places that an address form offers.
class Locations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList States READ States CONSTANT)

public:
    using QObject::QObject;

    /// The codes of the United States and the District of Columbia, in the order of their names.
    static QStringList States();
};

} // namespace Pevra
