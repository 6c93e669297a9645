#pragma once

#include "Pevra.App/Models/FilterCriteria.h"

#include <QObject>
#include <QQmlEngine>

namespace Pevra {

/// Tells markup whether a filter is the one named `matching`.
class CriteriaToVisibilityConverter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString matching MEMBER Matching NOTIFY matchingChanged)

public:
    QString Matching;

    /// Takes a FilterCriteria or its name; anything else gives no result.
    Q_INVOKABLE QVariant Convert(const QString& value) const
    {
        const auto criteria = ParseFilterCriteria(value);
        return criteria ? QVariant(criteria == ParseFilterCriteria(Matching)) : QVariant();
    }

Q_SIGNALS:
    void matchingChanged();
};

} // namespace Pevra
