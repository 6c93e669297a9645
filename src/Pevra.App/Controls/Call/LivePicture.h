#pragma once

#include "Pevra.Contracts/VideoSink.h"

#include <QQuickItem>

namespace Pevra {

/// Draws what its sink is given, whole and centred. Its implicit size is the picture's, and nothing until there is one.
class LivePicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* sink READ Sink CONSTANT)

public:
    explicit LivePicture(QQuickItem* parent = nullptr);

    VideoSink* Sink() { return &_sink; }

protected:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    VideoSink _sink;
};

} // namespace Pevra
