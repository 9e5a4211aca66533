#pragma once
// The credits: a body that rolls upwards by itself and can be dragged, naming the libraries, fonts and pictures the
// game is made with. Its buttons lead back to the main menu, to the maker's web site, to the game's page on the
// social network and to a support e-mail. Two buttons tapped in a fixed pattern switch the hidden answer mode.
// Built from the scene file "credits".

#include <cstdint>

#include "bridges/FacebookDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/ScrollView.h"
#include "support/ScreenNumbers.h"

class CreditsWindow : public eng::Layer,
                      public eng::MemberAssigner,
                      public eng::SelectorResolver,
                      public eng::NodeLoadedListener,
                      public eng::ScrollViewDelegate,
                      public FacebookDelegate {
public:
    static constexpr int kTag = kScreenCredits;
    static constexpr int kMenuTag = 51, kNickTag = 52;
    enum ButtonTag {
        kBackTag = 2,
        kWebsiteTag = 3,
        kSocialPageTag = 4,
        kSupportTag = 5,
        kFirstHidden = 21,
        kSecondHidden = 22
    };
    static constexpr float kRollSpeed = 50;  // points a second
    static constexpr float kStartBelow = 180, kRestartBelow = 60, kEndAbove = 30;

    static eng::Ref<CreditsWindow> getCreditsWindowFromUIFile();
    static eng::Ref<CreditsWindow> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch*) override {}
    void keyBackClicked() override;
    void onExit() override;

    void menuAction(eng::Object* sender);
    void moveScroller(float dt);
    bool isRolling() const { return m_rolling; }
    eng::ScrollView* getScrollView() const { return m_scrollView.get(); }

private:
    CreditsWindow() = default;
    void sendSupportEmail();
    void hiddenTap(int tag);

    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<eng::LabelTTF> m_version, m_build;
    bool m_touchInside = false;
    bool m_rolling = false;
    uint16_t m_firstTaps = 0, m_secondTaps = 0;
};

class CreditsWindowLoader : public eng::ClassLoader<CreditsWindow, eng::LayerLoader> {};
