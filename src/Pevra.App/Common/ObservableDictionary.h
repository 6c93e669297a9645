#pragma once

#include "Pevra.Toolkit/ObservableObject.h"

#include <QVariantMap>

namespace Pevra {

/// Values under texts, for markup to read and write; it tells of every change.
class ObservableDictionary : public ObservableObject
{
    Q_OBJECT

public:
    /// Undefined when there is no such key.
    Q_INVOKABLE QVariant Get(const QString& key) const { return _values.value(key); }

    Q_INVOKABLE void Set(const QString& key, const QVariant& value)
    {
        _values.insert(key, value);
        Q_EMIT mapChanged(key);
    }

Q_SIGNALS:
    void mapChanged(const QString& key);

private:
    QVariantMap _values;
};

} // namespace Pevra
