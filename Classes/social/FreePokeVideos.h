/*
 * Declares a layer that is at once the ads delegate and the receiver of its own scene file's
 * bindings, so that one object gets the labels, the button presses and the end of a video.
 */
#pragma once
// A screen that nothing opens: it counts the videos watched towards a free poke and plays another on request.
// Built from "poke-free-videos"; back pops its scene.

#include "bridges/AdsDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"
#include "kit/UILayer.h"

class FreePokeVideos : public UILayer,
                       public AdsDelegate,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener {
public:
    // These tags must equal those given to the buttons in the scene file, as menuAction tells its
    // senders apart by tag alone.
    static constexpr int kWatchTag = 1, kBackTag = 101;

    static eng::Ref<FreePokeVideos> create();
    static eng::Ref<FreePokeVideos> getFreePokeVideosFromUIFile();

    void menuAction(eng::Object* sender);
    void adDidDisappear() override;
    void keyBackClicked() override;
    // Claims a touch while the screen is visible, so a touch on empty space is taken here too.
    bool touchBegan(eng::Touch* touch) override { return isVisible(); }
    void onExit() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

private:
    FreePokeVideos() = default;
    void showCount();
    void lowerBlocker(float);

    eng::Ref<eng::LabelTTF> m_currentCount;
    eng::Ref<eng::MenuItem> m_watchBtn;
};
