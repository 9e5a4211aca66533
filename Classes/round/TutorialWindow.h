#pragma once
// The how-to-play window of one puzzle, read from the scene file "tutorial-" + the sub-category. Before a player's
// first round of that puzzle it explains it and starts the round from its play button; its don't-show-again box
// stores "d-show-" + the sub-category, which skips the window in later rounds. Help and practice open it to read.

#include <string_view>

#include "engine/core/Values.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"
#include "support/ScreenNumbers.h"

class TutorialWindow : public eng::Layer,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener {
public:
    // Who opened the window.
    static constexpr int kFromCategorySelection = kScreenCategorySelection, kFromHelp = kScreenHelp,
                         kFromPractice = kScreenPractice;
    // The buttons' tags in the file.
    static constexpr int kCrossTag = 1, kCheckBoxTag = 2, kPlayTag = 3;
    static constexpr float kRemoveDelay = 2;  // seconds: the round is over the window by then

    static eng::Ref<TutorialWindow> create();
    /// None when the sub-category has no window (its file is missing).
    static eng::Ref<TutorialWindow> getTutorialWindowFromCCB(int subCategory);
    bool init() override;

    void setWindowData(int subCategory, const eng::Array* questions, const eng::Array* opponentQuestions, int parentTag,
                       bool dim);
    void menuSelector(eng::Object* sender);
    void showCategoryWindow();
    void removeWithDelay(float);
    bool dontShowAgain() const { return m_dontShowAgain; }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch*) override { return isVisible(); }
    void onEnter() override;
    void onExit() override;

    class Loader : public eng::ClassLoader<TutorialWindow, eng::LayerLoader> {};

private:
    TutorialWindow() = default;
    void addRoundBackground(int z);
    /// Puts the explanation's second sentence under the first, however long each is.
    void stackLines();

    eng::Ref<eng::Array> m_questions, m_opponentQuestions;
    int m_subCategory = 0;
    eng::Ref<eng::Sprite> m_tick, m_crossBtnSp;
    eng::Ref<eng::MenuItem> m_playBtn, m_checkBox, m_crossBtnMI;
    eng::Ref<eng::LabelBMFont> m_playLabel;
    eng::Ref<eng::LabelTTF> m_doNotShowText, m_textLine1, m_textLine2;
    bool m_dontShowAgain = false;
    int m_parentTag = 0;
};
