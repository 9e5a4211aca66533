#pragma once
// A plain end screen built in code: the background, the logo, the score and a way back to the main menu. Nothing in
// the game opens it.

#include "engine/render/LabelTTF.h"
#include "kit/UILayer.h"

namespace eng {
class Scene;
}

class GameEndLayer : public UILayer {
public:
    static eng::Ref<eng::Scene> scene();
    static eng::Ref<GameEndLayer> create();
    bool init() override;

    void setScore(int score);
    eng::LabelTTF* scoreLabel() const { return m_score.get(); }

private:
    GameEndLayer() = default;
    void goBack(eng::Object* sender);

    eng::Ref<eng::LabelTTF> m_score;
};
