#include "VideoRenderer.h"

namespace Pevra {

void VideoRenderer::Push(const PictureView& picture)
{
    // Always a copy of its own: the scene graph may still be reading the one before.
    auto frame =
        QImage(picture.Pixels, picture.Width, picture.Height, picture.Stride, QImage::Format_RGBA8888_Premultiplied)
            .copy();
    const std::scoped_lock lock(_mutex);
    std::swap(_newest, frame);
    if (!std::exchange(_isDrawQueued, true))
        QMetaObject::invokeMethod(this, &VideoRenderer::_draw, Qt::QueuedConnection);
}

void VideoRenderer::DrawTo(VideoSink* sink)
{
    if (std::exchange(_sink, sink) != sink)
        _draw();
}

void VideoRenderer::Clear()
{
    const std::scoped_lock lock(_mutex);
    _newest = {};
}

void VideoRenderer::_draw()
{
    std::unique_lock lock(_mutex);
    _isDrawQueued = false;
    const auto frame = _newest;
    lock.unlock();

    if (_sink && !frame.isNull())
        _sink->Show(frame);
}

} // namespace Pevra
