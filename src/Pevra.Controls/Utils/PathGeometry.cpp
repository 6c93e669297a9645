/*
 * Converts a geometry into a QPainterPath. Each figure opens with a move, and its segments are
 * then appended in order by the overload for their type. The order matters, as a segment holds
 * only its end and starts from the path's current position.
 */
#include "PathGeometry.h"

#include <QLineF>
#include <QTransform>

#include <cmath>

namespace Pevra {
namespace {

void Append(QPainterPath& path, const LineSegment& line)
{
    path.lineTo(line.Point.toPointF());
}

void Append(QPainterPath& path, const BezierSegment& curve)
{
    path.cubicTo(curve.Control1.toPointF(), curve.Control2.toPointF(), curve.Point.toPointF());
}

void Append(QPainterPath& path, const QuadraticBezierSegment& curve)
{
    path.quadTo(curve.Control.toPointF(), curve.Point.toPointF());
}

/// The arc is worked out in the space where its ellipse is the unit circle, and mapped back.
void Append(QPainterPath& path, const ArcSegment& arc)
{
    // Points are scaled first and rotated second. Nothing is translated, so the circle's centre
    // has yet to be found.
    const auto fromCircle = QTransform().rotate(arc.RotationAngle).scale(qAbs(arc.Size.x()), qAbs(arc.Size.y()));
    const auto chord = fromCircle.inverted().map(QLineF(path.currentPosition(), arc.Point.toPointF()));
    if (!fromCircle.isInvertible() || chord.isNull()) {
        path.lineTo(arc.Point.toPointF());
        return;
    }

    // Radii too small to reach the end grow until they do.
    const auto halfChord = chord.length() / 2;
    // Radii of 1 and a chord of 10 give a radius of 5; the root below is then 0 and the centre is
    // the chord's middle.
    const auto radius = std::max(1.0, halfChord);
    const auto normal = chord.normalVector().unitVector();
    const auto side = arc.IsLargeArc == arc.IsClockwise ? 1 : -1;
    const auto centre = chord.center() + QPointF(normal.dx(), normal.dy()) * side *
                                             std::sqrt((radius - halfChord) * (radius + halfChord));

    const QLineF start(centre, chord.p1());
    // With radius 1 and a chord from (0, 0) to (1, 0), a centre above it sees the ends at 240 and
    // 300 degrees: the sweep is 60 counter-clockwise, or 60 - 360 = -300 clockwise.
    const auto sweep = start.angleTo(QLineF(centre, chord.p2())) - (arc.IsClockwise ? 360 : 0);
    QPainterPath piece(chord.p1());
    piece.arcTo(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius, start.angle(), sweep);
    piece = fromCircle.map(piece);
    // Only curves are copied: the opening move, or a line that arcTo puts before them, would break
    // or bend the figure.
    for (int i = 1; i + 2 < piece.elementCount(); ++i) {
        if (piece.elementAt(i).isCurveTo())
            path.cubicTo(piece.elementAt(i), piece.elementAt(i + 1), piece.elementAt(i + 2));
    }
}

} // namespace

QPainterPath ToPainterPath(const PathGeometry& geometry)
{
    QPainterPath path;
    path.setFillRule(geometry.FillRule);
    for (const auto& figure : geometry.Figures) {
        path.moveTo(figure.StartPoint.toPointF());
        for (const auto& segment : figure.Segments)
            std::visit([&](const auto& each) { Append(path, each); }, segment);
        if (figure.IsClosed)
            path.closeSubpath();
    }
    return path;
}

} // namespace Pevra
