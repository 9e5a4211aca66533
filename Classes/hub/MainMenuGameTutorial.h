#pragma once
// The main menu's guide for a new player, read from "main-menu-tutorial": a copy of the start panel over the menu,
// a bouncing arrow and a skip button. The arrow first points at the start button; once the choices have unfolded it
// points at the random opponent, the only choice left enabled, whose tap asks the server for an opponent on the
// menu's behalf. While it shows it takes every touch, so only its own buttons answer.

#include <string_view>

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "kit/FacebookConnectPopup.h"
#include "round/GameTutorial.h"

namespace eng {
class Menu;
}

class MainMenuGameTutorial : public GameTutorial, public FacebookConnectPopupDelegate {
public:
    static constexpr const char* kSceneFile = "main-menu-tutorial";
    static constexpr const char* kUnfoldTimeline = "scale-timeline";
    static constexpr int kMenuTutorialStep = 4;

    /// Node tags of the file's buttons.
    enum Tag {
        kTagFriendChoice = 2,  // in the overlay's menu; stays disabled
        kTagRandomChoice = 3,
        kTagStartButton = 4,
        kTagPopupFriends = 1,  // in the overlay's popup
        kTagPopupRandom = 2,
    };
    /// 0 while the arrow nudges at the start button, 3 once it points at the random button.
    enum State { kStateStart = 0, kStateRandom = 3 };

    static eng::Ref<MainMenuGameTutorial> create();
    /// None when the file cannot be read. The step (1 or 4) changes nothing: both show the same overlay.
    static eng::Ref<MainMenuGameTutorial> getMainMenuGameTutorialFromUIFile(int step);
    void setWindowData(int) {}

    bool init() override;
    void onExit() override;
    /// The copy's "start_game" text starts as its button does, as on the menu itself.
    void touchEnded(eng::Touch* touch) override;

    void menuAction(eng::Object* sender);
    void popupBtnPressed(eng::Object* sender);
    /// A social-network step failed: the arrow turns to the random button and the skip button goes.
    void fbLoginFailed(bool animate);
    void requestFacebookFriends();
    /// The skip button: ends the guide from step 3 on; before that it points at the random opponent.
    void skipMenuTutorial(eng::Object* sender);
    /// Disables every item of the menu but the one with `keepTag`.
    static void disableMenuItems(eng::Menu* menu, int keepTag);
    void showAds();

    int getState() const { return m_state; }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    class Loader : public eng::ClassLoader<MainMenuGameTutorial, eng::LayerLoader> {};

private:
    MainMenuGameTutorial() = default;
    /// State 3: the arrow under the random button, every other item of the menu disabled.
    void pointAtRandom(eng::Menu* menu);
    void runUnfold();

    eng::Ref<eng::Node> m_mainGameNode;
    eng::Ref<eng::LabelTTF> friendsUIFile;
    eng::Ref<eng::LabelTTF> randomUIFile;
    eng::Ref<eng::LabelTTF> usernameUIFile;
    // The copy's other texts, shown in the player's language.
    eng::Ref<eng::LabelTTF> m_startLabel;
    eng::Ref<eng::LabelTTF> m_computerLabel;
    eng::Ref<eng::LabelTTF> m_skipLabel;
    eng::Ref<eng::LabelTTF> m_hintLabel;
    eng::Ref<eng::Menu> m_choiceMenu;
    int m_state = kStateStart;
};
