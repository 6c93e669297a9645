#include "LivePicture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Pevra {

LivePicture::LivePicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&_sink, &VideoSink::pictureChanged, this, [this] {
        setImplicitSize(_sink.Picture().width(), _sink.Picture().height());
        update();
    });
}

void LivePicture::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    update();
}

QSGNode* LivePicture::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    const QImage& picture = _sink.Picture();
    if (picture.isNull()) {
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureIsOpaque));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);

    QRectF place({}, QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    node->setRect(place);
    return node;
}

} // namespace Pevra

#include "moc_LivePicture.cpp"
