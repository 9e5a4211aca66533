/*
 * Gives rectangles and transforms their union, centred fit, bounding box and inverse.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace eng {

Rect Rect::unionWith(const Rect& r) const {
    // An empty rectangle gets no special treatment: its origin still stretches the result.
    const float x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
    const float x1 = std::max(maxX(), r.maxX()), y1 = std::max(maxY(), r.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect letterbox(Size frame, Size design) {
    if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) return {};
    // The smaller ratio wins so that both sides fit: a 1000 x 500 frame with a 100 x 100 design
    // scales by 5, giving 500 x 500 at x = 250, y = 0.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const float w = design.width * scale, h = design.height * scale;
    return {(frame.width - w) / 2, (frame.height - h) / 2, w, h};
}

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped.
    const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the identity avoids dividing by zero.
    if (det == 0) return identity();
    const float k = 1.0f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace eng
