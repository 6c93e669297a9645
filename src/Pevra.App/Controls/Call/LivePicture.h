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
    /// The colour of one pixel that it draws at its centre until the first picture comes, if any. The software
    /// renderer builds its code for drawing a picture the first time that it draws one, which would keep the first
    /// picture of a call waiting some 30 ms.
    Q_PROPERTY(QColor warmUpColor MEMBER _warmUpColor)

public:
    explicit LivePicture(QQuickItem* parent = nullptr);

    VideoSink* Sink() { return &_sink; }

protected:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    VideoSink _sink;
    QColor _warmUpColor;
};

} // namespace Pevra
