#include "VideoRenderer.h"

#include <cstring>

namespace Pevra {

namespace {

/// Always a fresh frame: the scene graph may still be reading the one before.
QVideoFrame ToFrame(const PictureView& picture)
{
    // Halved planes need even sizes.
    const QSize size(picture.Width & ~1, picture.Height & ~1);
    QVideoFrameFormat format(size, QVideoFrameFormat::Format_YUV420P);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(QVideoFrameFormat::ColorRange_Video);

    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int plane = 0; plane < 3; ++plane) {
        const QSize planeSize = plane == 0 ? size : size / 2;
        for (int row = 0; row < planeSize.height(); ++row) {
            std::memcpy(frame.bits(plane) + row * frame.bytesPerLine(plane),
                        picture.Planes[plane] + row * picture.Strides[plane], planeSize.width());
        }
    }
    frame.unmap();
    return frame;
}

} // namespace

void VideoRenderer::Push(const PictureView& picture)
{
    auto frame = ToFrame(picture);
    const std::scoped_lock lock(_mutex);
    std::swap(_newest, frame);
    if (!std::exchange(_isDrawQueued, true))
        QMetaObject::invokeMethod(this, &VideoRenderer::_draw, Qt::QueuedConnection);
}

void VideoRenderer::DrawTo(QVideoSink* sink)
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

    if (_sink && frame.isValid())
        _sink->setVideoFrame(frame);
}

} // namespace Pevra
