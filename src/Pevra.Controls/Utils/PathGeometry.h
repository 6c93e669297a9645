#pragma once

#include <QPainterPath>
#include <QVector2D>

#include <variant>
#include <vector>

namespace Pevra {

struct LineSegment
{
    QVector2D Point;

    bool operator==(const LineSegment&) const = default;
};

struct BezierSegment
{
    QVector2D Control1;
    QVector2D Control2;
    QVector2D Point;

    bool operator==(const BezierSegment&) const = default;
};

struct QuadraticBezierSegment
{
    QVector2D Control;
    QVector2D Point;

    bool operator==(const QuadraticBezierSegment&) const = default;
};

/// A piece of an ellipse with the radii `Size`, turned by `RotationAngle` degrees.
struct ArcSegment
{
    QVector2D Size;
    double RotationAngle = 0;
    bool IsLargeArc = false;
    bool IsClockwise = false;
    QVector2D Point;

    bool operator==(const ArcSegment&) const = default;
};

/// A segment leads from where the one before it ended to its `Point`.
using PathSegment = std::variant<LineSegment, BezierSegment, QuadraticBezierSegment, ArcSegment>;

struct PathFigure
{
    QVector2D StartPoint;
    std::vector<PathSegment> Segments;
    bool IsClosed = false;

    bool operator==(const PathFigure&) const = default;
};

/// A vector drawing, in single-precision coordinates.
struct PathGeometry
{
    Qt::FillRule FillRule = Qt::OddEvenFill;
    std::vector<PathFigure> Figures;

    bool operator==(const PathGeometry&) const = default;
};

QPainterPath ToPainterPath(const PathGeometry& geometry);

} // namespace Pevra
