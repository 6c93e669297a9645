#pragma once

#include "Pevra.Toolkit/ObservableObject.h"

#include <QQmlEngine>

class QTemporaryFile;

namespace Pevra {

/// Makes the video at an address a file that the player can open. The media framework neither knows our authorities
/// nor should see a token, so our own HTTP client fetches it, into a private file that goes when this object does.
class VideoFile : public ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ Address WRITE SetAddress NOTIFY addressChanged)

public:
    /// Empty until the video is there.
    PEVRA_PROPERTY(QUrl, LocalUrl)
    /// From 0 to 1, or negative while the size is unknown.
    PEVRA_PROPERTY(double, Progress, -1)
    /// It could not be fetched or, as the player reports here, not be played.
    PEVRA_PROPERTY(bool, HasFailed)
    PEVRA_COMMAND(Reload, _reload)

    QUrl Address() const { return _address; }
    void SetAddress(const QUrl& address);

Q_SIGNALS:
    void addressChanged();

private:
    Task<> _reload();
    Task<std::shared_ptr<QTemporaryFile>> _fetch(int attempt);

    QUrl _address;
    std::shared_ptr<QTemporaryFile> _file;
    /// Only the latest attempt counts.
    int _attempt = 0;
};

} // namespace Pevra
