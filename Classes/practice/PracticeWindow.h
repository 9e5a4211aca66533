#pragma once
// The practice category choice: the nine puzzle kinds to pick directly, the four categories that draw a kind at
// random, help and back, over the coin bar. A choice costs the coins of a new game; the round then opens over this
// screen, which goes two seconds later. Built from the scene file "practice-screen".

#include "engine/net/HttpClient.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "practice/CoinBar.h"
#include "support/ScreenNumbers.h"

class PracticeWindow : public CoinBar,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener,
                       public eng::AnimationManagerDelegate {
public:
    static constexpr int kHelpTag = 14, kBackTag = 101, kPracticeTag = kScreenPractice;
    static constexpr const char* kChoiceTimeline = "button-Timeline";

    static eng::Ref<PracticeWindow> getPracticeWindowFromUIFile();
    static eng::Ref<PracticeWindow> create();
    bool init() override;
    void onExit() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(std::string_view name) override;
    void keyBackClicked() override { goBack(); }

    void categoryAction(eng::Object* sender, eng::ControlEvent event);
    void categorySelected(eng::Object* sender);
    void menuCallback(eng::Object* sender);
    void goBack();
    void showPracticeCategory(float dt);
    void startRound();
    void removeWithDelay(float dt);
    void selectRandomSubCatForSelectedCat();
    /// The server's answer to taking the coins spent offline; the round starts once they are taken.
    void coinDeductRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void showMainMenu(eng::Object* sender);

    /// The puzzle kind a category draws from `random`: memory 1-3, logic 4-5, maths 8-9, visual 6; 0 for another.
    static int subCategoryForCategory(int category, unsigned random);

    int selectedSubCategory() const { return m_selectedSubCategory; }
    bool coinsTaken() const { return m_coinsTaken; }

private:
    PracticeWindow() = default;
    /// Too few coins opens the store; otherwise the cost is marked as spent here.
    bool chargeChoice();

    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<eng::LabelTTF> m_selectedCatLabel;
    eng::Ref<eng::Menu> m_categoryMenu;
    eng::Ref<eng::Sprite> m_subCatImage;
    eng::Ref<eng::AnimationManager> m_timelines;

    int m_selectedSubCategory = 0;
    short m_selectedCategory = 0;
    bool m_coinsTaken = false;  // the round is paid for: leaving now would waste it
};

class PracticeWindowLoader : public eng::ClassLoader<PracticeWindow, eng::LayerLoader> {};
