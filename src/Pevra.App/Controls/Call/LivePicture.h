#pragma once

#include "Pevra.Contracts/VideoSink.h"

#include <QColor>
#include <QQuickItem>

namespace Pevra {

/// Draws what its sink is given, whole and centred. Its implicit size is the picture's, and nothing until there is one.
/// It can shade the picture towards the top and bottom edges of an area, for what is laid over it.
class LivePicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* sink READ Sink CONSTANT)
    /// The area, as the top and height of it in this item's coordinates, and the heights of its two shaded bands.
    Q_PROPERTY(qreal shadedTop MEMBER _shadedTop NOTIFY shadeChanged)
    Q_PROPERTY(qreal shadedHeight MEMBER _shadedHeight NOTIFY shadeChanged)
    Q_PROPERTY(qreal topShade MEMBER _topShade NOTIFY shadeChanged)
    Q_PROPERTY(qreal bottomShade MEMBER _bottomShade NOTIFY shadeChanged)
    Q_PROPERTY(QColor shadeColor MEMBER _shadeColor NOTIFY shadeChanged)

public:
    explicit LivePicture(QQuickItem* parent = nullptr);

    VideoSink* Sink() { return &_sink; }

Q_SIGNALS:
    void shadeChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    VideoSink _sink;
    qreal _shadedTop = 0;
    qreal _shadedHeight = 0;
    qreal _topShade = 0;
    qreal _bottomShade = 0;
    QColor _shadeColor = Qt::transparent;
};

} // namespace Pevra
