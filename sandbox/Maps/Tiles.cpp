/*
 * Draws one tile of an endless made-up town as a PNG. DrawTile lays a turned grid of blocks over
 * the tile and calls DrawBlock for each one in reach, which draws a park or houses. A block's look
 * follows from its column and row alone, so its parts on neighbouring tiles fit together without
 * anything being stored.
 */
#include "Tiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace Pevra::Sandbox {

namespace {

constexpr int TileSize = 256;
constexpr QSizeF BlockSize{170, 104};
constexpr double StreetsAngle = -17;

constexpr QColor Street{0xFF, 0xFF, 0xFF};
constexpr QColor Kerb{0xD9, 0xDC, 0xDF};
constexpr QColor Garden{0xEE, 0xEF, 0xEA};
constexpr QColor Roof{0xDA, 0xD7, 0xD0};
constexpr QColor Park{0xD3, 0xE9, 0xCD};
constexpr QColor Tree{0xB7, 0xDA, 0xB0};
constexpr QColor Pond{0xB5, 0xDB, 0xF0};

void DrawPark(QPainter& painter, QRandomGenerator& random)
{
    painter.setBrush(Tree);
    for (int tree = 0; tree < 14; ++tree)
        painter.drawEllipse(QPoint(random.bounded(20, 150), random.bounded(20, 84)), 6, 6);
    painter.setBrush(Pond);
    painter.drawEllipse(QPoint(random.bounded(60, 110), 52), 32, 18);
}

void DrawHouses(QPainter& painter, QRandomGenerator& random)
{
    painter.setBrush(Roof);
    for (int left = 16; left < 140; left += 29) {
        for (const int top : {15, 66})
            painter.drawRoundedRect(left, top + random.bounded(4), random.bounded(17, 23), random.bounded(15, 22), 2,
                                    2);
    }
}

void DrawBlock(QPainter& painter, int column, int row)
{
    // Column 2, row 3 gives the seed 2 * 7919 + 3 = 15841. Negative columns and rows wrap round as
    // unsigned numbers.
    QRandomGenerator random(quint32(column) * 7919 + quint32(row));
    const bool isPark = random.bounded(7) == 0;
    painter.setPen(Kerb);
    painter.setBrush(isPark ? Park : Garden);
    // The inset of 7 on each side leaves a street 14 wide between neighbouring blocks.
    painter.drawRoundedRect(QRectF({}, BlockSize).adjusted(7, 7, -7, -7), 7, 7);
    painter.setPen(Qt::NoPen);
    isPark ? DrawPark(painter, random) : DrawHouses(painter, random);
}

} // namespace

QByteArray DrawTile(int x, int y)
{
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    tile.fill(Street);

    // Block coordinates are turned first, then shifted to the tile. The shift is worked out in
    // double, as an int product would overflow from tile 8,388,608 on.
    const auto town = QTransform::fromTranslate(-double(x) * TileSize, -double(y) * TileSize).rotate(StreetsAngle);
    const QRectF seen = town.inverted().mapRect(QRectF(tile.rect()));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rounds down because the area can start below zero: -50 / 104 gives row -1, the one that the
    // edge cuts through.
    for (int row = qFloor(seen.top() / BlockSize.height()); row * BlockSize.height() < seen.bottom(); ++row) {
        for (int column = qFloor(seen.left() / BlockSize.width()); column * BlockSize.width() < seen.right();
             ++column) {
            painter.setTransform(QTransform(town).translate(column * BlockSize.width(), row * BlockSize.height()));
            DrawBlock(painter, column, row);
        }
    }
    painter.end();

    QBuffer png;
    tile.save(&png, "PNG");
    return png.data();
}

} // namespace Pevra::Sandbox
