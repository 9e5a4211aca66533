/*
 * Assembles a balance from sprites and animates it according to the summed weights of its two
 * pans. create runs build, which adds up the weights, sets the plates at the ends of the rod and
 * stands the objects on them. Plates, objects, needle and rod are siblings in one container, so
 * nothing follows the rod by itself: rock and tilt work out how far a rod end travels and move
 * each sprite to match. The rod may be missing, in which case its width counts as 0.
 */
#include "round/puzzles/weights/Scale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Random.h"
#include "support/SoundManager.h"

namespace {
constexpr float kRodY = 7.5f;   // the rod's pivot above the base's centre
constexpr float kStandOn = 12;  // how far above a plate's centre its objects stand
constexpr float kTilt = 20;     // degrees the rod leans towards the heavier pan
constexpr float kRock = 2;      // degrees a balanced rod rocks either way

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// A picture that cannot be loaded becomes an empty sprite, so callers use the result unchecked.
// The rod is not made here and can be null.
eng::Ref<eng::Sprite> picture(std::string_view file) {
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

eng::Ref<eng::ScaleTo> stretch(float seconds, float y) { return eng::ScaleTo::create(seconds, 1, y); }
eng::Ref<eng::MoveBy> move(float seconds, float x, float y) { return eng::MoveBy::create(seconds, {x, y}); }
}  // namespace

eng::Ref<Scale> Scale::create(const std::vector<WeightObject>& left, const std::vector<WeightObject>& right) {
    eng::Ref<Scale> scale{new Scale};
    if (!scale->init()) return nullptr;
    scale->build(left, right);
    return scale;
}

// Takes the lists by value, so reversing them leaves the caller's order alone. The coins swap
// places within a pan; no object changes sides and the sums stay the same.
void Scale::build(std::vector<WeightObject> left, std::vector<WeightObject> right) {
    if (eng::random().coin()) std::reverse(left.begin(), left.end());
    if (eng::random().coin()) std::reverse(right.begin(), right.end());
    m_leftObjects = std::move(left);
    m_rightObjects = std::move(right);
    for (const WeightObject& o : m_leftObjects)
        m_leftWeight += o.weight;
    for (const WeightObject& o : m_rightObjects)
        m_rightWeight += o.weight;

    auto container = eng::Node::create();
    container->addChild(picture("zx_ingame_weight_balancebg.png").get());
    container->addChild(picture("zx_ingame_weight_balancebase.png").get());
    m_needle = picture("zx_ingame_weight_balanceneedle.png");
    m_needle->setPosition({0, 2});
    container->addChild(m_needle.get());
    m_rod = ScaleBar::create("zx_ingame_weight_balancerod.png");
    const float rodWidth = m_rod ? m_rod->getContentSize().width : 0;
    m_rightPlate = picture("zx_ingame_weight_balanceplate.png");
    m_leftPlate = picture("zx_ingame_weight_balanceplate.png");
    const float plateHeight = m_rightPlate->getContentSize().height;
    // The plates go to the rod's ends: a rod 300 wide puts them at x = 150 and -150.
    m_rightPlate->setPosition({rodWidth / 2, plateHeight / 2});
    m_leftPlate->setPosition({-rodWidth / 2, plateHeight / 2});
    container->addChild(m_rightPlate.get());
    container->addChild(m_leftPlate.get());
    // Must come after the plates are positioned, since the objects are placed relative to them.
    placeObjects(container.get(), m_leftObjects, m_leftPlate.get(), true);
    placeObjects(container.get(), m_rightObjects, m_rightPlate.get(), false);
    if (m_rod) {
        m_rod->setPosition({0, kRodY});
        // Order -1 draws the rod behind the other parts although it is added last.
        container->addChild(m_rod.get(), -1);
    }
    addChild(container.get());
}

void Scale::placeObjects(eng::Node* container, const std::vector<WeightObject>& objects, eng::Sprite* plate,
                         bool left) {
    const float plateWidth = plate->getContentSize().width;
    // A lone object stands further in than the first of several.
    float offset = objects.size() <= 1 ? 50 : 25;  // from the pan's outer edge inwards
    for (const WeightObject& object : objects) {
        auto sprite = picture("weight-" + std::to_string(object.objectId) + ".png");
        // Anchored at its foot, so the stretching in tilt leaves it standing on the plate.
        sprite->setAnchorPoint({0.5f, 0});
        const float x =
            left ? plate->getPosition().x - plateWidth / 2 + offset : plate->getPosition().x + plateWidth / 2 - offset;
        sprite->setPosition({x, plate->getPosition().y + kStandOn});
        container->addChild(sprite.get());
        (left ? m_leftSprites : m_rightSprites).push_back(sprite);
        // Steps by half the sprite's width, so objects of equal size overlap: with sprites 61 wide
        // the offsets are 25 and floor(55.5) = 55.
        offset = std::floor(offset + sprite->getContentSize().width / 2);
    }
}

// The tilt is made of relative moves, so it expects the level pose that build leaves.
void Scale::playScaleAnimation() {
    if (m_leftWeight == m_rightWeight)
        rock();
    else
        tilt();
}

void Scale::rock() {
    // The rod rocks between +2 and -2 degrees; each pan rises and falls with its end of the rod.
    const float a = m_rod ? m_rod->getContentSize().width / 2 : 0;
    // How far a rod end rises at 2 degrees: for a rod 300 wide, 150 * sin(2) is about 5.2 points.
    // Without a rod it is 0 and the pans keep still.
    const float d = a * std::sin(radians(kRock));
    // Its steps last one second, as do those of bob below, which keeps the rod and the pans in
    // phase.
    auto swing = [](eng::Node* node) {
        node->runAction(eng::RepeatForever::create(
                            eng::Sequence::create(eng::RotateTo::create(1, kRock), eng::RotateTo::create(1, -kRock)))
                            .get());
    };
    if (m_rod) swing(m_rod.get());
    swing(m_needle.get());
    // A clockwise turn lifts the left end first.
    auto bob = [d](eng::Node* node, float first) {
        // The resting place is read once and both targets are absolute, so the endless repeat
        // cannot drift.
        const eng::Vec2 at = node->getPosition();
        node->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::MoveTo::create(1, {at.x, at.y + first * d}),
                                                             eng::MoveTo::create(1, {at.x, at.y - first * d})))
                .get());
    };
    bob(m_leftPlate.get(), 1);
    bob(m_rightPlate.get(), -1);
    for (auto& sprite : m_leftSprites)
        bob(sprite.get(), 1);
    for (auto& sprite : m_rightSprites)
        bob(sprite.get(), -1);
}

void Scale::tilt() {
    SoundManager::sharedSoundManager()->playScaleTiltSound();
    // The sign of the turn: -1 turns anticlockwise and lowers the left end, 1 lowers the right
    // end.
    const float b = m_leftWeight > m_rightWeight ? -1.f : 1.f;
    const float a = m_rod ? m_rod->getContentSize().width / 2 : 0;
    // Overshoots to 23 degrees and settles back at 20.
    if (m_rod)
        m_rod->runAction(eng::Sequence::create(eng::RotateTo::create(1.f / 6, kTilt * b),
                                               eng::RotateTo::create(0.125f, 23 * b),
                                               eng::RotateTo::create(0.125f, kTilt * b))
                             .get());
    m_needle->runAction(eng::RotateTo::create(0.5f, 15 * b).get());
    const bool leftHeavier = b < 0;
    eng::Sprite* heavy = leftHeavier ? m_leftPlate.get() : m_rightPlate.get();
    eng::Sprite* light = leftHeavier ? m_rightPlate.get() : m_leftPlate.get();
    // The last two moves cancel out, so the net travel is 50 down, or up for the lighter plate,
    // and 6 towards the middle: with the left heavier b is -1 and -6 * b is +6.
    heavy->runAction(eng::Sequence::create(move(1.f / 6, -6 * b, -50), move(0.125f, -b, -8), move(0.125f, b, 8)).get());
    light->runAction(eng::Sequence::create(move(1.f / 6, 6 * b, 50), move(0.125f, b, 8), move(0.125f, -b, -8)).get());

    // At 20 degrees a rod end comes inwards by e and rises or falls by g: with a = 150 these are
    // about 9 and 51.
    const float e = a * (1 - std::cos(radians(kTilt)));
    const float g = a * std::sin(radians(kTilt));
    // Falls g + 5 in all, as the later moves of 5 cancel out. The stretches end at 1, which
    // restores the sprite's height.
    auto sink = [g](eng::Node* node) {
        node->runAction(eng::Sequence::create(
                            stretch(1.f / 12, 1.03f),
                            eng::Spawn::create(
                                move(1.f / 6, 0, -(g + 5)),
                                eng::Sequence::create(stretch(1.f / 24, 1.07f), stretch(0.125f, 0.93f),
                                                      eng::Spawn::create(stretch(0.125f, 1.07f), move(1.f / 12, 0, 5)),
                                                      eng::Spawn::create(move(1.f / 24, 0, -5), stretch(0.125f, 1)))))
                            .get());
    };
    // Climbs g + 30 and drops back 25, so it too ends g + 5 from where it began.
    auto rise = [g](eng::Node* node) {
        node->runAction(
            eng::Sequence::create(
                eng::Spawn::create(move(7.f / 24, 0, g + 30),
                                   eng::Sequence::create(stretch(1.f / 12, 0.96f), stretch(1.f / 12, 1.03f))),
                eng::Spawn::create(move(0.125f, 0, -25),
                                   eng::Sequence::create(stretch(1.f / 24, 1), stretch(1.f / 12, 0.96f))),
                stretch(0.125f, 1.03f), stretch(0.125f, 1))
                .get());
    };
    for (auto& sprite : m_leftSprites) {
        // The shift inwards is made at once, before the action starts, because sink and rise move
        // in height only.
        sprite->setPosition({sprite->getPosition().x + e, sprite->getPosition().y});
        leftHeavier ? sink(sprite.get()) : rise(sprite.get());
    }
    for (auto& sprite : m_rightSprites) {
        sprite->setPosition({sprite->getPosition().x - e, sprite->getPosition().y});
        leftHeavier ? rise(sprite.get()) : sink(sprite.get());
    }
}
