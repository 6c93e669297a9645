#pragma once

#include <QImage>
#include <QObject>

namespace Pevra {

/// Where a call's video goes: it holds the picture to show now. Qt's own sink would start the media framework and a
/// graphics context for each call, on the main thread, while the visitor waits.
class VideoSink : public QObject
{
    Q_OBJECT

public:
    /// Null until the first has come.
    const QImage& Picture() const { return _picture; }
    void Show(QImage picture);

Q_SIGNALS:
    void pictureChanged();

private:
    QImage _picture;
};

} // namespace Pevra
