/*
 * Generates the scales of a question by drawing object ids from a pool and giving them fixed
 * falling weights. generateScales empties the list of choices and hands over to the generator of
 * the level, whose calls to draw refill that list. Each scale starts as a balance of two single
 * objects, and higher complexities add objects without ever making the lighter of the two sides
 * the heavier one. The choices and the answer stay in the factory's fields, where they are read
 * after the call.
 */
#include "round/puzzles/weights/ScaleFactory.h"

#include <algorithm>

namespace {

/// A scale with one object on each pan, the first on the left when a coin says so.
WeightScale balance(const WeightObject& first, const WeightObject& second, PuzzleRandom random) {
    WeightScale scale;
    if (random.coin()) {
        scale.left.push_back(first);
        scale.right.push_back(second);
    } else {
        scale.left.push_back(second);
        scale.right.push_back(first);
    }
    return scale;
}

// Equal additions leave the difference between the pans unchanged. The object comes by value
// because a reference into one of these pans could dangle once its vector grows.
void onBothPans(WeightScale& scale, WeightObject object) {
    scale.right.push_back(object);
    scale.left.push_back(object);
}

/// The pan whose first object is the heavier of the two.
bool heavierIsLeft(const WeightScale& scale) { return scale.left.front().weight > scale.right.front().weight; }

/// A copy of the object of a pan drawn by a coin: on both pans when it is the heavier pan's, else on both or on the
/// lighter pan only by a second coin. Either way the comparison of the two first objects stays what it was.
void addExtraObject(WeightScale& scale, PuzzleRandom random) {
    const bool fromRight = random.coin();
    const WeightObject copy = fromRight ? scale.right.back() : scale.left.back();
    // With the heavier object on the left, a draw from the right gives true != true, so false: the
    // copy is of the lighter one.
    const bool fromHeavier = fromRight != heavierIsLeft(scale);
    // The lighter object weighs at most half the other, so doubling it can level the scale but not
    // reverse it: 100 against 50 + 50.
    if (fromHeavier || random.coin())
        onBothPans(scale, copy);
    else
        (fromRight ? scale.right : scale.left).push_back(copy);
}

}  // namespace

std::vector<int> ScaleFactory::getAllWeightObjects() {
    std::vector<int> ids;
    for (int id = 1; id <= 25; ++id)
        ids.push_back(id);
    return ids;
}

// The level is clamped, so 5 becomes 2 and the default case of generateScales means exactly level
// 2.
ScaleFactory::ScaleFactory(std::vector<int> objects, int level)
    : m_weightObjects(std::move(objects)), m_level(std::clamp(level, 0, 2)) {}

std::vector<WeightScale> ScaleFactory::generateScales(int complexity, PuzzleRandom random) {
    // draw only appends, so the previous question's choices have to go first.
    m_chosanObjects.clear();
    switch (m_level) {
        case 0:
            return generateOneScale(complexity, random);
        case 1:
            return generateTwoScales(complexity, random);
        default:
            return generateThreeScales(complexity, random);
    }
}

WeightObject ScaleFactory::draw(std::vector<int>& pool, int weight, bool choice, PuzzleRandom random) {
    // An empty pool leaves the id at 0, which WeightQuestion::fromRecord refuses.
    WeightObject object{0, weight};
    if (!pool.empty()) {
        const auto index = static_cast<size_t>(random.below(static_cast<int>(pool.size())));
        object.objectId = pool[index];
        // Taken out so that no later draw of this question gets the same entry. The pool is the
        // generator's own copy; m_weightObjects stays whole for the next question.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (choice) m_chosanObjects.push_back(object);
    return object;
}

std::vector<WeightScale> ScaleFactory::generateOneScale(int complexity, PuzzleRandom random) {
    std::vector<int> pool = m_weightObjects;
    const WeightObject heavy = draw(pool, 100, true, random);
    const WeightObject light = draw(pool, 50, true, random);
    m_correctAnswer = heavy.objectId;
    WeightScale scale = balance(heavy, light, random);
    std::vector<WeightObject>& lightPan = heavierIsLeft(scale) ? scale.right : scale.left;
    // Only complexity 1 adds anything here: the pans then read 100 against 75, or 100 against 100.
    // At other values each pan keeps its single object.
    if (complexity == 1) {
        // Either a third choice beside the light object, or its copy, so that the scale balances.
        if (random.coin())
            lightPan.push_back(draw(pool, 25, true, random));
        else
            lightPan.push_back(light);
    }
    return {scale};
}

std::vector<WeightScale> ScaleFactory::generateTwoScales(int complexity, PuzzleRandom random) {
    std::vector<int> pool = m_weightObjects;
    const WeightObject heavy = draw(pool, 100, true, random);
    const WeightObject light = draw(pool, 50, true, random);
    m_correctAnswer = heavy.objectId;
    WeightScale first = balance(heavy, light, random);
    if (complexity > 0) onBothPans(first, draw(pool, 25, true, random));

    // The extra was appended behind, so the front objects are still the 100 and the 50. Either one
    // outweighs the 25 it meets next.
    const WeightObject compared = random.coin() ? first.left.front() : first.right.front();
    const WeightObject lighter = draw(pool, 25, true, random);
    WeightScale second = balance(compared, lighter, random);
    if (complexity > 1) {
        const WeightObject copy = random.coin() ? second.right.back() : second.left.back();
        onBothPans(second, copy);
    }
    return {first, second};
}

std::vector<WeightScale> ScaleFactory::generateThreeScales(int complexity, PuzzleRandom random) {
    std::vector<int> pool = m_weightObjects;
    const WeightObject w0 = draw(pool, 100, true, random);
    const WeightObject w1 = draw(pool, 50, true, random);
    const WeightObject w2 = draw(pool, 25, true, random);
    const WeightObject w3 = draw(pool, 12, true, random);
    m_correctAnswer = w0.objectId;

    WeightScale first = balance(w0, w1, random);
    if (complexity > 0) addExtraObject(first, random);

    // The 25 meets the 100 or the 50, so it is the lighter side in both cases.
    const WeightObject compared = random.coin() ? w0 : w1;
    WeightScale second = balance(compared, w2, random);
    if (complexity > 1) addExtraObject(second, random);

    // Index 0 to 2 means w0, w1 or w2, the first three drawn, so w3 is not weighed against itself.
    const WeightObject any = m_chosanObjects[static_cast<size_t>(random.below(3))];
    WeightScale third = balance(any, w3, random);
    const bool w3Left = third.left.front() == w3;
    if (complexity > 2) {
        const bool v = random.coin();
        const bool w = random.coin();
        if (w) {
            // Not a choice. Alone beside w3 it makes 12 + 5 = 17, still below 25, the least the
            // other pan can hold.
            const WeightObject extra = draw(pool, 5, false, random);
            if (v)
                onBothPans(third, extra);
            else
                (w3Left ? third.left : third.right).push_back(extra);
        } else {
            const bool fromRight = random.coin();
            const WeightObject copy = fromRight ? third.right.back() : third.left.back();
            // A copy of the other object goes on both pans. A copy of w3 may join w3 alone, as 12
            // + 12 = 24 stays just under 25.
            if (!(copy == w3) || v)
                onBothPans(third, copy);
            else
                (w3Left ? third.left : third.right).push_back(copy);
        }
    }
    return {first, second, third};
}
