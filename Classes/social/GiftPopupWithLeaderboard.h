#pragma once
// The gifts popup over the running scene, with two tabs: Sent holds the sending list (friends ranked on the friends'
// board, each with a hint and a coin button), Received the received gifts. It hosts one list at a time, shows a
// spinner while that list loads and ignores tab taps until the list reports that it has loaded. Built from
// "gift-tabs"; its timelines switch the tabs.

#include <string>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/ActivityIndicator.h"

class GiftPopupWithLeaderboard : public eng::Layer,
                                 public eng::MemberAssigner,
                                 public eng::SelectorResolver,
                                 public eng::NodeLoadedListener,
                                 public eng::AnimationManagerDelegate {
public:
    enum Mode { kSent = 1, kReceived = 2 };
    static constexpr int kSentTab = 1, kReceivedTab = 2, kCloseTag = 7;

    static eng::Ref<GiftPopupWithLeaderboard> create();
    /// "Received" opens the Received tab; any other text the Sent tab.
    static eng::Ref<GiftPopupWithLeaderboard> getGiftPopupWithLeaderboard(const std::string& tab);
    /// Whether a gifts popup exists; the main menu opens no second one meanwhile.
    static bool isGiftPopupShowing();

    void menuAction(eng::Object* sender);
    void completedAnimationSequenceNamed(std::string_view name) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void keyBackClicked() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    ~GiftPopupWithLeaderboard() override;

    int getMode() const { return m_mode; }
    bool isBusy() const { return m_busy; }
    eng::Layer* getList() const { return m_list.get(); }

protected:
    GiftPopupWithLeaderboard();

private:
    void replaceList();
    void listLoaded();
    eng::AnimationManager* timelines() const;

    eng::Ref<eng::Node> m_mainNode;
    eng::Ref<eng::LabelTTF> m_title, m_sentTabLabel, m_receivedTabLabel;
    eng::Ref<ActivityIndicator> m_spinner;
    eng::Ref<eng::Layer> m_list;
    int m_mode = kReceived;
    bool m_busy = true;
    bool m_left = false;
};
