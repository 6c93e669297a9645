#pragma once

#include "Pevra.Platform/MapService.h"

#include <QQuickPaintedItem>

#include <map>

namespace Pevra {

/// The map service's street map around a point. Where a tile has not come, the item is transparent.
class TileMap : public QQuickPaintedItem, public Owner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Pevra::Geopoint centre MEMBER _centre NOTIFY centreChanged)
    /// Whether the tile under the centre is drawn.
    Q_PROPERTY(bool isReady READ _isReady NOTIFY tilesChanged)

public:
    explicit TileMap(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void centreChanged();
    void tilesChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void updatePolish() override;

private:
    /// The tiles in view, each with its place in the item.
    std::vector<std::pair<MapTile, QRect>> _visibleTiles() const;
    bool _isReady() const;
    Task<> _fetch(MapTile tile);

    Geopoint _centre;
    /// The tiles in view; one that is on its way is a null picture.
    std::map<MapTile, QImage> _tiles;
};

} // namespace Pevra
