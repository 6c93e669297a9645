/*
 * Draws the map tiles that cover the item and fetches those it lacks. A change of centre or size
 * asks for a polish, which rebuilds the set of tiles in view and starts the fetches; each fetch
 * stores its picture and signals a repaint. Painting only reads that set, so a tile appears once
 * its picture has come.
 */
#include "TileMap.h"

#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QPainter>
#include <QtMath>

#include <numbers>

namespace Pevra {

namespace {

/// Close enough to tell houses apart.
constexpr int Zoom = 17;
constexpr int TileSize = 256;
constexpr int TilesEachWay = 1 << Zoom;

/// Where a point lies on the Web Mercator picture of the whole earth.
QPoint WorldPixel(Geopoint point)
{
    const double latitude = qDegreesToRadians(std::clamp(point.Latitude, -85.0, 85.0));
    // Shares of the way from the west and from the north: longitude 0 and latitude 0 give 0.5
    // each, pixel 16777216 of 33554432.
    const QPointF share(point.Longitude / 360 + 0.5, 0.5 - std::asinh(std::tan(latitude)) / (2 * std::numbers::pi));
    return (share * TilesEachWay * TileSize).toPoint();
}

int TileAt(int pixel)
{
    // Division of integers would round towards zero and put pixel -1 in tile 0, not -1.
    return qFloor(static_cast<double>(pixel) / TileSize);
}

} // namespace

TileMap::TileMap(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &TileMap::centreChanged, this, &TileMap::polish);
    connect(this, &TileMap::tilesChanged, this, [this] { update(); });
}

void TileMap::paint(QPainter* painter)
{
    for (const auto& [tile, place] : _visibleTiles()) {
        if (const auto picture = _tiles.find(tile); picture != _tiles.end())
            painter->drawImage(place, picture->second);
    }
}

void TileMap::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickPaintedItem::geometryChange(geometry, previous);
    polish();
}

void TileMap::updatePolish()
{
    auto known = std::exchange(_tiles, {});
    for (const auto& [tile, place] : _visibleTiles()) {
        // A tile that stays in view keeps its entry, even a null one, so that a fetch under way is
        // not started twice.
        _tiles.try_emplace(tile, known.contains(tile) ? known.at(tile) : QImage());
        if (!known.contains(tile))
            Spawn(_fetch(tile));
    }
    Q_EMIT tilesChanged();
}

std::vector<std::pair<MapTile, QRect>> TileMap::_visibleTiles() const
{
    if (size().isEmpty())
        return {};
    const QPoint origin = WorldPixel(_centre) - boundingRect().center().toPoint();
    const QRect area(origin, size().toSize());
    std::vector<std::pair<MapTile, QRect>> tiles;
    for (int y = TileAt(area.top()); y <= TileAt(area.bottom()); ++y) {
        for (int x = TileAt(area.left()); x <= TileAt(area.right()); ++x) {
            // West of column 0, x is -1 and wraps to 131071, while the place keeps the unwrapped
            // x, so the map runs on across the edge.
            const MapTile tile{Zoom, (x + TilesEachWay) % TilesEachWay, y};
            tiles.emplace_back(tile, QRect(QPoint(x, y) * TileSize - origin, QSize(TileSize, TileSize)));
        }
    }
    return tiles;
}

bool TileMap::_isReady() const
{
    const auto centre = WorldPixel(_centre);
    const auto picture = _tiles.find({Zoom, TileAt(centre.x()) % TilesEachWay, TileAt(centre.y())});
    return picture != _tiles.end() && !picture->second.isNull();
}

Task<> TileMap::_fetch(MapTile tile)
{
    try {
        const auto picture = co_await MapService::Picture(tile);
        // The view may have moved on during the wait; a tile that left it is dropped.
        if (_tiles.contains(tile))
            _tiles[tile] = picture;
    } catch (const std::exception& error) {
        Logger("TileMap").Info(error, "Unable to get a map tile");
        // It is asked for again when the view next changes.
        _tiles.erase(tile);
    }
    Q_EMIT tilesChanged();
}

} // namespace Pevra

#include "moc_TileMap.cpp"
