#include "LivePicture.h"

#include "ShadedPictureMaterial.h"

#include <QQuickWindow>
#include <QSGGeometryNode>

namespace Pevra {

LivePicture::LivePicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&_sink, &VideoSink::pictureChanged, this, [this] {
        setImplicitSize(_sink.Picture().width(), _sink.Picture().height());
        update();
    });
    connect(this, &LivePicture::shadeChanged, this, &QQuickItem::update);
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
    auto* node = static_cast<QSGGeometryNode*>(previous);
    if (!node) {
        node = new QSGGeometryNode;
        node->setGeometry(new QSGGeometry(ShadedPictureMaterial::Attributes(), 0));
        node->setMaterial(new ShadedPictureMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    auto* material = static_cast<ShadedPictureMaterial*>(node->material());
    std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(picture, QQuickWindow::TextureIsOpaque));
    texture->setFiltering(QSGTexture::Linear);
    const QRectF textureArea = texture->normalizedTextureSubRect();
    material->SetTexture(std::move(texture));
    material->ShadeColor = _shadeColor;

    QRectF place({}, QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    ShadedPictureMaterial::Fill(*node->geometry(), place, textureArea,
                                {_shadedTop, _shadedHeight, _topShade, _bottomShade, _shadeColor});
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace Pevra

#include "moc_LivePicture.cpp"
