#pragma once
// A message box of the first-game tutorial, read from the scene file "game-tutorial-popup": a title picture and a
// description picture chosen by its type (1-5), and a continue button that reports to its delegate. Its node tag
// is its type.

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "kit/TutorialPopupDelegate.h"
#include "round/GameTutorial.h"

class GameTutorialPopup : public GameTutorial {
public:
    static constexpr const char* kTimeline = "popup-timeline";

    static eng::Ref<GameTutorialPopup> create();
    /// None when the file cannot be read.
    static eng::Ref<GameTutorialPopup> getGameTutorialPopupFromCCB(int type, TutorialPopupDelegate* delegate, bool dim);
    void setPopupData(int type, TutorialPopupDelegate* delegate, bool dim);
    void popupBtnPressed(eng::Object* sender);
    TutorialPopupDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TutorialPopupDelegate* delegate) { m_delegate = delegate; }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;

    class Loader : public eng::ClassLoader<GameTutorialPopup, eng::LayerLoader> {};

private:
    GameTutorialPopup() = default;

    eng::Ref<eng::Sprite> m_title, m_description;
    eng::Ref<eng::LabelTTF> m_continue;
    eng::Ref<eng::LabelTTF> m_titleLabel;  // the title, in the player's language, over the title picture
    // Watched by its owner, the screen that opened the popup and outlives it.
    TutorialPopupDelegate* m_delegate = nullptr;
};
