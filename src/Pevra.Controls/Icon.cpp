#include "Icon.h"

#include "Utils/PathGeometryParser.h"

#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Pevra {
namespace {

constexpr qreal GridSize = 24;
constexpr qreal StrokeWidth = 1.8;
constexpr qreal DefaultSize = 20;

} // namespace

Icon::Icon(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    _setSize(DefaultSize);
    connect(this, &Icon::appearanceChanged, this, &QQuickItem::update);
}

void Icon::SetData(const QString& data)
{
    if (data == _data)
        return;
    _dataGeometry = PathGeometryParser::Parse(data);
    _data = data;
    Q_EMIT appearanceChanged();
}

// A small picture in the scene graph's atlas is smooth without multisampling, which software renderers lack,
// and all the icons of a list are drawn in one batch.
QSGNode* Icon::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const auto side = std::min(width(), height());
    const auto pixels = qRound(side * window()->effectiveDevicePixelRatio());
    if (!_dataGeometry || pixels <= 0) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(window()->createTextureFromImage(_draw(pixels), QQuickWindow::TextureCanUseAtlas));
    node->setSourceRect(0, 0, pixels, pixels);
    node->setRect(qRound((width() - side) / 2), qRound((height() - side) / 2), side, side);
    return node;
}

void Icon::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void Icon::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

// An exception must not cross the QML engine, so markup gets a warning that names its file and line.
void Icon::_setGlyph(const QString& glyph)
{
    try {
        SetData(glyph);
    } catch (const PathFormatException& error) {
        qmlWarning(this) << error.what();
    }
}

QImage Icon::_draw(int pixels) const
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / GridSize, pixels / GridSize);
    painter.setPen(QPen(_color, StrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(_isFilled ? QBrush(_color) : QBrush());
    painter.drawPath(ToPainterPath(*_dataGeometry));
    return image;
}

} // namespace Pevra

#include "moc_Icon.cpp"
