#pragma once

#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/ObservableObject.h"

#include <QQmlEngine>

namespace Pevra {

/// Fetches a picture with our HTTP client, which trusts the deployment's authority, for an Image to show.
class RemoteImage : public ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address MEMBER _address NOTIFY addressChanged)

public:
    /// Holds the picture itself; empty until it is there.
    PEVRA_PROPERTY(QUrl, DataUrl)
    /// What a drawing says in words, its title or else its texts, for assistive tools; empty for a photograph.
    PEVRA_PROPERTY(QString, Words)

    RemoteImage();

Q_SIGNALS:
    void addressChanged();

private:
    Task<> _fetch();

    const Logger _log{"RemoteImage"};
    QString _address;
};

} // namespace Pevra
