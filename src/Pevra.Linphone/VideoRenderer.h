#pragma once

#include "ICallEngine.h"
#include "Pevra.Contracts/VideoSink.h"

#include <QObject>
#include <QPointer>

#include <mutex>

namespace Pevra {

/// Carries decoded pictures from a media thread to a video sink. A busy main thread skips pictures; it never lags.
class VideoRenderer : public QObject
{
public:
    /// From any thread.
    void Push(const PictureView& picture);

    /// Shows the newest picture at once. With null, the sink that was in use keeps its last one.
    void DrawTo(VideoSink* sink);
    /// Forgets the newest picture.
    void Clear();

private:
    void _draw();

    QPointer<VideoSink> _sink;
    std::mutex _mutex;
    QImage _newest;
    bool _isDrawQueued = false;
};

} // namespace Pevra
