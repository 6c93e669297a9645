"use strict";

// Outlines: eight points {x, y} in fractions of the picture, counted from its top left corner.
const Geometry = {
    clamp(value, low = 0, high = 1) {
        return Math.min(Math.max(value, low), high);
    },

    // The rectangle between two points, with a corner in the middle of each side.
    rectangle(from, to) {
        const [left, right] = [Math.min(from.x, to.x), Math.max(from.x, to.x)];
        const [top, bottom] = [Math.min(from.y, to.y), Math.max(from.y, to.y)];
        const [centre, middle] = [(left + right) / 2, (top + bottom) / 2];
        return [[left, top], [centre, top], [right, top], [right, middle],
                [right, bottom], [centre, bottom], [left, bottom], [left, middle]].map(([x, y]) => ({ x, y }));
    },

    around(point) {
        const [halfWidth, halfHeight] = [0.14, 0.22];
        const x = Geometry.clamp(point.x, halfWidth, 1 - halfWidth);
        const y = Geometry.clamp(point.y, halfHeight, 1 - halfHeight);
        return Geometry.rectangle({ x: x - halfWidth, y: y - halfHeight }, { x: x + halfWidth, y: y + halfHeight });
    },

    // The whole outline stops at the picture's edge and keeps its shape.
    moved(points, by) {
        const limit = axis => {
            const values = points.map(point => point[axis]);
            return Geometry.clamp(by[axis], -Math.min(...values), 1 - Math.max(...values));
        };
        const [dx, dy] = [limit("x"), limit("y")];
        return points.map(({ x, y }) => ({ x: x + dx, y: y + dy }));
    },

    withCornerMoved(points, index, by) {
        const corner = { x: Geometry.clamp(points[index].x + by.x), y: Geometry.clamp(points[index].y + by.y) };
        return points.map((point, other) => other === index ? corner : point);
    },

    crossesItself(points) {
        const side = (a, b, c) => (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const parts = ([a, b], [c, d]) => side(a, b, c) * side(a, b, d) < -1e-12;
        const edges = points.map((point, index) => [point, points[(index + 1) % points.length]]);
        return edges.some(one => edges.some(other => parts(one, other) && parts(other, one)));
    },
};
