/*
 * Shows the sink's latest picture as a single textured node in the scene graph. Each new picture
 * sets the implicit size and asks for a repaint, and updatePaintNode then takes the picture from
 * the sink and fits it into the item.
 */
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
    QImage picture = _sink.Picture();
    // A 1280x720 picture in a 400x400 item becomes 400x225, and centring then puts its top at
    // 87.5.
    QRectF place({}, QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio));
    if (picture.isNull() && _warmUpColor.isValid()) {
        // Three pixels wide, as a camera's picture is no power of two wide: the renderer's code differs for those.
        picture = QImage(3, 3, QImage::Format_RGBA8888_Premultiplied);
        picture.fill(_warmUpColor);
        place.setSize({1, 1});
    }
    if (picture.isNull()) {
        // Returning null doesn't free the old node, so it is deleted here.
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureIsOpaque));
    // The node frees its texture when it gets the next one or goes itself.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);

    place.moveCenter(boundingRect().center());
    node->setRect(place);
    return node;
}

} // namespace Pevra

#include "moc_LivePicture.cpp"
