// The bubbles' placement and drift: each frame a bubble steps one point away from every bubble it overlaps, or one
// point along its drift, and stays between the bands kept free at the top and bottom.

#include <cmath>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "round/puzzles/bubbles/NumberOrder.h"

// Scatters the bubbles at random, then runs up to 100 packing passes at once, stopping after the
// first without an overlap. Overlaps still left are worked out on screen by update.
void NumberOrder::positionNumbers() {
    const eng::Size size = m_gameLayer->getContentSize();
    for (Bubble& b : m_bubbles)
        b.node->setPosition({static_cast<float>(random().below(static_cast<int>(size.width))),
                             static_cast<float>(random().below(static_cast<int>(size.height)))});
    for (int i = 0; i < 100 && circlePackingIteration(); ++i) {
    }
}

// One pass per frame whatever time has gone by, so the drift is measured in points per frame.
void NumberOrder::update(float) {
    if (m_gameLayer) circlePackingIteration();
}

eng::Vec2 NumberOrder::getNextPointFromPoint(eng::Vec2 p, int direction) {
    // The first four directions are straight and the last four diagonal. Starting from the origin,
    // the result is the bare step, which the packing uses as a push.
    static const eng::Vec2 kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    if (direction < 0 || direction > 7) return {-1, -1};
    return p + kSteps[direction];
}

bool NumberOrder::circlePackingIteration() {
    // Worked out once, on first use: a window 1000 high keeps 192 points free at the top and 145
    // at the bottom.
    if (m_topBand <= 0) {
        const float h = eng::Director::shared().getWinSize().height;
        m_topBand = 0.192f * h;
        m_bottomBand = 0.145f * h;
    }
    const eng::Size size = m_gameLayer->getContentSize();
    bool overlapped = false;
    for (Bubble& b : m_bubbles) {
        eng::Sprite& node = *b.node;
        const eng::Size s = node.getContentSize();
        // The bubble is treated as a circle over its longer scaled side, so the radius changes
        // with the pulse.
        const float r = std::max(s.width * node.getScaleX(), s.height * node.getScaleY()) / 2;
        const auto clamp = [&](eng::Vec2 p) {
            // std::clamp needs a lower bound no greater than the upper; the inner max ensures that
            // even when the layer is too small for the bubble.
            return eng::Vec2{
                std::clamp(p.x, r, std::max(r, size.width - r)),
                std::clamp(p.y, r + m_bottomBand, std::max(r + m_bottomBand, size.height - r - m_topBand))};
        };
        eng::Vec2 p = clamp(node.getPosition());
        bool pushed = false;
        for (const Bubble& other : m_bubbles) {
            if (&other == &b) continue;
            eng::Vec2 away = p - other.node->getPosition();
            // Twice this bubble's own radius stands for both: at 50, centres 100 apart still count
            // as overlapping.
            if (away.length() > 2 * r) continue;
            const auto jitter = [&] {
                const float amount = static_cast<float>(random().below(10));
                return random().coin() ? amount : -amount;
            };
            away = away + eng::Vec2{jitter(), jitter()};
            const float length = away.length();
            // Two bubbles on one spot, with no jitter, part in a drawn direction rather than none.
            if (length < 1e-3f)
                away = getNextPointFromPoint({}, random().below(8));
            else
                away = away * (1 / length);
            // Pushes add up, so the next neighbour is measured from the moved point.
            p = p + away;
            b.direction = random().below(8);
            pushed = true;
        }
        if (!pushed) {
            const float halfWidth = s.width * node.getScaleX() / 2;
            // A new drift drawn at a side edge may point outwards again; the clamp below then
            // holds the bubble there until a later draw leads away.
            if (p.x - halfWidth <= 0 || p.x + halfWidth >= size.width) b.direction = random().below(8);
            p = getNextPointFromPoint(p, b.direction);
        }
        overlapped = overlapped || pushed;
        // Takes effect at once, so bubbles later in the same pass see the new place.
        node.setPosition(clamp(p));
    }
    return overlapped;
}

void NumberOrder::runAnimations() {
    for (Bubble& b : m_bubbles) {
        // A full turn takes between 10 and just under 15 seconds, drawn for each bubble so they do
        // not spin in step.
        const float period = 10 + static_cast<float>(random().below(5000)) / 1000;
        b.node->runAction(
            eng::RepeatForever::create(eng::RotateBy::create(period, random().coin() ? 360.0f : -360.0f)).get());
        b.node->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f, 1.0f),
                                                                           eng::ScaleTo::create(0.5f, 1.0f, 1.1f)))
                              .get());
    }
}
