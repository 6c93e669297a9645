#pragma once

#include "Utils/PathGeometry.h"

#include <QColor>
#include <QQuickItem>

#include <optional>

namespace Pevra {

/// Draws path data on a grid of 24 by 24 as a line icon: `Icon { glyph: Icons.home; color: Theme.accent }`.
class Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString glyph READ Data WRITE _setGlyph NOTIFY appearanceChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY appearanceChanged)
    Q_PROPERTY(bool filled MEMBER _isFilled NOTIFY appearanceChanged)
    Q_PROPERTY(qreal size READ implicitWidth WRITE _setSize NOTIFY implicitWidthChanged)

public:
    explicit Icon(QQuickItem* parent = nullptr);

    QString Data() const { return _data; }

    /// Throws PathFormatException for a malformed text, and then goes on showing what it showed.
    void SetData(const QString& data);

    const std::optional<PathGeometry>& DataGeometry() const { return _dataGeometry; }

Q_SIGNALS:
    void appearanceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void _setGlyph(const QString& glyph);
    void _setSize(qreal size) { setImplicitSize(size, size); }
    QImage _draw(int pixels) const;

    QString _data;
    std::optional<PathGeometry> _dataGeometry;
    QColor _color = Qt::black;
    bool _isFilled = false;
};

} // namespace Pevra
