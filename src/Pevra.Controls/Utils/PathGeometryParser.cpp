/*
 * Turns path text into a PathGeometry and writes one back as text. The parsing loop takes a
 * command letter, folds it to upper case with a flag for relative coordinates, and calls a reader
 * that pulls the numbers from the scanner. _lastPoint is the pen, from which relative coordinates
 * count, and _lastStart is where the figure began. Segments gather in _figure until a move, a
 * close or the end of the text passes it on to _geometry. Writing uses absolute commands only.
 */
#include "PathGeometryParser.h"

#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>

namespace Pevra {
namespace {

using enum PathScanner::Comma;

/// The shortest text that reads back as the same number.
QString Write(std::floating_point auto number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // The shortest exact text of a double takes at most 24 characters, so the conversion cannot
    // run out of room.
    std::array<char, 32> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return QString::fromLatin1(text.data(), end - text.data());
}

QString Write(bool flag)
{
    return flag ? "1" : "0";
}

QString Write(QVector2D point)
{
    return Write(point.x()) + ',' + Write(point.y());
}

QString WriteCommand(const QString& command, const auto&... values)
{
    // The space ends the command: a closed line from (0, 0) to (10, 0) is written as "F0 M 0,0 L
    // 10,0 Z".
    return command + QStringList{Write(values)...}.join(',') + ' ';
}

QString WriteSegment(const LineSegment& line)
{
    return WriteCommand("L ", line.Point);
}

QString WriteSegment(const BezierSegment& curve)
{
    return WriteCommand("C", curve.Control1, curve.Control2, curve.Point);
}

QString WriteSegment(const QuadraticBezierSegment& curve)
{
    return WriteCommand("Q", curve.Control, curve.Point);
}

QString WriteSegment(const ArcSegment& arc)
{
    return WriteCommand("A", arc.Size, arc.RotationAngle, arc.IsLargeArc, arc.IsClockwise, arc.Point);
}

/// The control point with which a curve continues the figure smoothly: the last one, mirrored about the pen,
/// after a curve of the same kind, and otherwise the pen itself.
template <typename Curve>
QVector2D Reflect(const PathFigure& figure, QVector2D pen, QVector2D Curve::* lastControl)
{
    // With the pen at (10, 0) and the last control at (8, 3), the result is (12, -3).
    const auto* previous = figure.Segments.empty() ? nullptr : std::get_if<Curve>(&figure.Segments.back());
    return previous ? 2 * pen - previous->*lastControl : pen;
}

} // namespace

std::optional<PathGeometry> PathGeometryParser::Parse(const QString& path)
{
    return PathGeometryParser(path)._parse();
}

QString PathGeometryParser::ParseBack(const PathGeometry& geometry)
{
    auto text = WriteCommand("F", geometry.FillRule == Qt::WindingFill);
    for (const auto& figure : geometry.Figures) {
        text += WriteCommand("M ", figure.StartPoint);
        for (const auto& segment : figure.Segments)
            text += std::visit([](const auto& each) { return WriteSegment(each); }, segment);
        if (figure.IsClosed)
            text += 'Z';
    }
    return text;
}

std::optional<PathGeometry> PathGeometryParser::_parse()
{
    auto expectsFirstCommand = true;
    while (const auto token = _scanner.ReadToken()) {
        const auto isRelative = *token >= u'a' && *token <= u'z';
        const char16_t command = isRelative ? *token - u'a' + u'A' : *token;
        // The first command, and the one after a close, has to be M or F.
        if (expectsFirstCommand && command != u'M' && command != u'F')
            _scanner.ThrowBadToken();
        expectsFirstCommand = command == u'Z';

        if (command == u'F') {
            _readFillRule();
        } else if (command == u'M') {
            _readMove(isRelative);
        } else if (command == u'Z') {
            _ensureFigure().IsClosed = true;
            // The pen goes back to the start, so "m 1 1" after closing a figure begun at (5, 5)
            // starts the next one at (6, 6).
            _lastPoint = _lastStart;
            _finishFigure();
        } else {
            _readSegments(command, isRelative);
        }
    }
    _finishFigure();
    return std::move(_geometry);
}

void PathGeometryParser::_readFillRule()
{
    // Zero means even-odd, another number winding. This also fills _geometry, so "F1" alone gives
    // a geometry without figures rather than none.
    _geometry = PathGeometry{.FillRule = _scanner.ReadNumber(Forbidden) == 0 ? Qt::OddEvenFill : Qt::WindingFill};
}

void PathGeometryParser::_readMove(bool isRelative)
{
    _finishFigure();
    // _ensureFigure takes the start from _lastStart, which therefore has to be set before it is
    // called.
    _lastStart = _lastPoint = _readPoint(Forbidden, isRelative ? _lastPoint : QVector2D());
    _ensureFigure();
    // Further pairs are lines: "M 0 0 10 0 10 10" is one move and two lines.
    if (_scanner.IsNumber(Allowed))
        _readSegments(u'L', isRelative);
}

void PathGeometryParser::_readSegments(char16_t command, bool isRelative)
{
    auto& figure = _ensureFigure();
    // IsNumber has already passed the comma between two repeats, so a repeat begins with Forbidden
    // and a second comma throws.
    do {
        figure.Segments.push_back(_readSegment(command, isRelative));
        // The pen moves only when the whole segment has been read, because all its relative points
        // count from where it began.
        _lastPoint = std::visit([](const auto& segment) { return segment.Point; }, figure.Segments.back());
    } while (_scanner.IsNumber(Allowed));
}

PathSegment PathGeometryParser::_readSegment(char16_t command, bool isRelative)
{
    const auto origin = isRelative ? _lastPoint : QVector2D();
    const auto first = [&] { return _readPoint(Forbidden, origin); };
    const auto next = [&] { return _readPoint(Allowed, origin); };

    // The members of a braced list are evaluated from left to right, which is the order of the text.
    switch (command) {
    case u'L':
        return LineSegment{first()};
    case u'H':
        // The y comes from _lastPoint, as origin is zero for an absolute command.
        return LineSegment{{_readCoordinate(Forbidden, origin.x()), _lastPoint.y()}};
    case u'V':
        return LineSegment{{_lastPoint.x(), _readCoordinate(Forbidden, origin.y())}};
    case u'C':
        return BezierSegment{first(), next(), next()};
    case u'S':
        return BezierSegment{Reflect(*_figure, _lastPoint, &BezierSegment::Control2), first(), next()};
    case u'Q':
        return QuadraticBezierSegment{first(), next()};
    case u'T':
        return QuadraticBezierSegment{Reflect(*_figure, _lastPoint, &QuadraticBezierSegment::Control), first()};
    case u'A':
        // Radii are lengths and take no origin. ReadBool takes a single character, so "0110 10"
        // gives the flags 0 and 1 and the point (10, 10).
        return ArcSegment{_readPoint(Forbidden, {}), _scanner.ReadNumber(Allowed), _scanner.ReadBool(),
                          _scanner.ReadBool(), next()};
    // The letter was the last character consumed, so the error points at it.
    default:
        _scanner.ThrowBadToken();
    }
}

float PathGeometryParser::_readCoordinate(PathScanner::Comma comma, float origin)
{
    return static_cast<float>(origin + _scanner.ReadNumber(comma));
}

QVector2D PathGeometryParser::_readPoint(PathScanner::Comma comma, QVector2D origin)
{
    return {_readCoordinate(comma, origin.x()), _readCoordinate(Allowed, origin.y())};
}

PathFigure& PathGeometryParser::_ensureFigure()
{
    if (!_figure)
        _figure = PathFigure{.StartPoint = _lastStart};
    return *_figure;
}

void PathGeometryParser::_finishFigure()
{
    if (!_figure)
        return;
    if (!_geometry)
        _geometry = PathGeometry{};
    // The exchange leaves _figure empty, so a move after a close does not add the same figure
    // twice.
    _geometry->Figures.push_back(*std::exchange(_figure, std::nullopt));
}

} // namespace Pevra
