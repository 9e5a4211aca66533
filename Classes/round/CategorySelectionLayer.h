#pragma once
// The screen on which a turn's round is chosen and started. The opener taps one of four categories and a sub-category
// is drawn; a replayer, and the opener of the third round, see an automatic choice land on the category. Choosing
// sets the round's coins aside, flies the sub-category's picture in and then starts the round: the coins are taken
// once, and the puzzle screen opens, preceded the first time by the sub-category's how-to-play window.

#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/SceneFile.h"
#include "round/MatchWindow.h"
#include "store/IconLoaderLoader.h"
#include "support/ScreenNumbers.h"
#include "support/Utility.h"

class CategorySelectionLayer : public MatchWindow,
                               public eng::MemberAssigner,
                               public eng::SelectorResolver,
                               public eng::NodeLoadedListener,
                               public eng::AnimationManagerDelegate {
public:
    static constexpr int kTag = kScreenCategorySelection;
    static constexpr int kFromScore = kScreenScore;
    static constexpr int kFromFriends = kScreenFriendList;
    static constexpr const char* kSceneFile = "summary-screen";
    static constexpr const char* kDefaultTimeline = "Default Timeline";
    static constexpr const char* kChoiceTimeline = "button-Timeline";
    static constexpr const char* kBackTimeline = "back";
    static constexpr int kHelpTag = 14;
    static constexpr int kPlayTag = 9;
    static constexpr int kResignTag = 10;
    static constexpr int kGetCoinsTag = 103;  // the scene file's get-coins button
    static constexpr int kLiftedTag = 32;     // lifted above the tutorial's dim layer, moved off screen at the start
    static constexpr int kDimTag = 35;
    static constexpr int kGlowTag = 30;
    static constexpr int kCategoryTutorialStep = 6;

    static eng::Ref<CategorySelectionLayer> create();
    /// Null when the scene file does not load.
    template <class T = CategorySelectionLayer>
    static eng::Ref<T> getCategorySelectionLayerFromCCB();

    virtual void setWindowForData(Game* game, int subCategory, eng::Array* opponentQuestions, int fromTag);
    virtual void popupBtnPressed(eng::Node* popup, eng::Object* sender);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(std::string_view name) override;

    void goBack() override;
    void tick(float seconds) override;
    void bottomMenuSelected(eng::Object* sender) override;
    void updateCoinBar() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void categorySelected(eng::Object* sender);
    void playBtnPressed();
    void resign(eng::Object* sender);
    void closeResignPopup(eng::Object* sender = nullptr);

    int getSubCategory() const { return m_subCategory; }
    int getCoinsReserved() const { return m_coinsReserved; }
    bool isAnimating() const { return m_animating; }
    bool hasStartedRound() const { return m_roundStarted; }
    eng::Node* getHowToWindow() const { return m_howToWindow.get(); }
    eng::Menu* getCategoryMenu() const { return m_categoryMenu.get(); }
    eng::LabelTTF* getPrompt() const { return m_selectedCatLabel.get(); }
    eng::LabelBMFont* getCategoryName() const { return m_catName.get(); }

    /// The sub-category drawn for a category with a random 32-bit value; other values stay as they are.
    static int drawSubCategory(int category, unsigned random);
    /// The category button (tag) of a sub-category; 0 for none.
    static int categoryOfSubCategory(int subCategory);

protected:
    CategorySelectionLayer() = default;
    bool init() override;
    /// Opens the puzzle screen of the sub-category over this one.
    virtual void showRound(eng::Array* questions);
    /// The sub-category's how-to-play window; null when it cannot be read.
    virtual eng::Ref<eng::Node> createHowToWindow(eng::Array* questions);

private:
    eng::AnimationManager* timelines() const;
    void runTimeline(const char* name);
    void showAutoSelectionAnimation();
    void autoSelectionAnimationFinished(eng::Node* button);
    void selectRandomSubCatForSelectedCat();
    void flyCoins(eng::Node* button, int count);
    void showInAppWindow();
    void showPreviousCategory();
    void startRound();
    void openRound(eng::Array* questions);
    void showTutorial(eng::Array* questions);
    void logPowerUpEvents() const;
    void resignRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void refundHowToWindow();
    bool isMatchOver() const;

    int m_fromTag = 0;
    int m_subCategory = 0;  // briefly the tapped category between the tap and the draw
    eng::Ref<eng::Array> m_opponentQuestions;
    int m_coinsShown = 0;
    int m_coinsReserved = 0;
    int m_coinsTaken = 0;  // taken for a round whose how-to window is still up
    eng::Ref<eng::Menu> m_categoryMenu;
    eng::Ref<eng::Menu> m_topMenu;
    eng::Ref<eng::LabelBMFont> m_catName;
    eng::Ref<eng::LabelTTF> m_selectedCatLabel;
    eng::Ref<eng::Sprite> m_categoryBg;
    eng::Ref<eng::Sprite> m_subCatImage;
    eng::Weak<eng::Node> m_howToWindow;
    bool m_automatic = false;
    bool m_animating = false;
    bool m_choiceMade = false;    // a category is chosen and its coins are set aside
    bool m_roundStarted = false;  // the coins are taken; the round is on its way
};

template <class T>
eng::Ref<T> CategorySelectionLayer::getCategorySelectionLayerFromCCB() {
    return kit_scene::readListening<T>(Utility::getCCBFileName(kSceneFile),
                                       {{"CategorySelectionLayer", eng::make<eng::ClassLoader<T, eng::LayerLoader>>()},
                                        {"IconLoader", eng::make<IconLoaderLoader>()}});
}
