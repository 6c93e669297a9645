/*
 * Stores the picture before signalling, so a slot that reads Picture() gets the new one.
 */
#include "VideoSink.h"

namespace Pevra {

void VideoSink::Show(QImage picture)
{
    _picture = std::move(picture);
    Q_EMIT pictureChanged();
}

} // namespace Pevra

#include "moc_VideoSink.cpp"
