#pragma once
// One balance of the weights puzzle, drawn level with its origin at the centre of its base; playScaleAnimation tilts
// it towards the heavier pan, or rocks it gently when both pans weigh the same. The round review draws its scales
// with it too.

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "round/puzzles/weights/ScaleBar.h"
#include "round/puzzles/weights/ScaleFactory.h"

class Scale : public eng::Node {
public:
    static eng::Ref<Scale> create(const std::vector<WeightObject>& left, const std::vector<WeightObject>& right);
    void playScaleAnimation();

    int leftWeight() const { return m_leftWeight; }
    int rightWeight() const { return m_rightWeight; }
    const std::vector<eng::Ref<eng::Sprite>>& leftSprites() const { return m_leftSprites; }
    const std::vector<eng::Ref<eng::Sprite>>& rightSprites() const { return m_rightSprites; }
    ScaleBar* rod() const { return m_rod.get(); }
    eng::Sprite* needle() const { return m_needle.get(); }
    eng::Sprite* leftPlate() const { return m_leftPlate.get(); }
    eng::Sprite* rightPlate() const { return m_rightPlate.get(); }

protected:
    Scale() = default;

private:
    void build(std::vector<WeightObject> left, std::vector<WeightObject> right);
    void placeObjects(eng::Node* container, const std::vector<WeightObject>& objects, eng::Sprite* plate, bool left);
    void rock();
    void tilt();

    std::vector<WeightObject> m_leftObjects, m_rightObjects;
    int m_leftWeight = 0, m_rightWeight = 0;
    std::vector<eng::Ref<eng::Sprite>> m_leftSprites, m_rightSprites;
    eng::Ref<ScaleBar> m_rod;
    eng::Ref<eng::Sprite> m_leftPlate, m_rightPlate, m_needle;
};
