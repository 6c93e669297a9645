#pragma once

#include "PathGeometry.h"
#include "PathScanner.h"

#include <optional>

namespace Pevra {

/// Reads and writes the path language of vector icons, such as "M 0 0 L 10 0 L 10 10 Z".
/// It is SVG's, with "F0" or "F1" for the fill rule, and a closed figure must be followed by a move.
class PathGeometryParser
{
public:
    /// None for a blank text. Throws PathFormatException for a malformed one.
    static std::optional<PathGeometry> Parse(const QString& path);

    /// A text that Parse reads back as the same geometry.
    static QString ParseBack(const PathGeometry& geometry);

private:
    explicit PathGeometryParser(const QString& path) : _scanner(path) {}

    std::optional<PathGeometry> _parse();
    void _readFillRule();
    void _readMove(bool isRelative);
    void _readSegments(char16_t command, bool isRelative);
    PathSegment _readSegment(char16_t command, bool isRelative);
    float _readCoordinate(PathScanner::Comma comma, float origin);
    QVector2D _readPoint(PathScanner::Comma comma, QVector2D origin);
    PathFigure& _ensureFigure();
    void _finishFigure();

    PathScanner _scanner;
    std::optional<PathGeometry> _geometry;
    std::optional<PathFigure> _figure;
    QVector2D _lastStart;
    QVector2D _lastPoint;
};

} // namespace Pevra
