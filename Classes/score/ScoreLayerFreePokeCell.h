/*
 * Declares a cell that is at once a scene node, the target of the scene-file bindings and the
 * receiver of advertisement callbacks. The reward depends on m_watched, which adDidSuccess sets
 * and adDidDisappear spends, while m_waitingForAd records that the handler's delegate was taken
 * and is still to be returned. The parent is told only after the video has closed.
 */
#pragma once
// The free cell of the score screen's poke row: three poke pictures taking turns, and a button that plays a video
// advertisement; a video watched to its end gives one free poke. Built from "score-layer-pokecell-free".

#include <array>

#include "bridges/AdsDelegate.h"
#include "bridges/WeakDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"
#include "store/ResourceIconLoader.h"
#include "store/VItem.h"

class ScoreLayer;

class ScoreLayerFreePokeCell : public eng::Layer,
                               public eng::MemberAssigner,
                               public eng::SelectorResolver,
                               public eng::NodeLoadedListener,
                               public AdsDelegate {
public:
    static constexpr const char* kSceneFile = "score-layer-pokecell-free";
    // Each turn includes its fade, so a picture stands fully shown for about 1.5 of the 2 seconds.
    static constexpr float kTurnSeconds = 2, kFadeSeconds = 0.5f;

    static eng::Ref<ScoreLayerFreePokeCell> create();
    static eng::Ref<ScoreLayerFreePokeCell> getCellFromUIFile();

    /// The free cell holds no item.
    virtual VItem* getItem() const { return nullptr; }
    void setCellContent(VItem* item, ScoreLayer* parent, bool canSend);
    void setSendButton(bool enabled);
    void menuCallBack(eng::Object* sender);

    void adWillAppear() override;
    void adWillDisappear() override;
    void adDidAppear() override;
    void adDidDisappear() override;
    // Only notes the success; nothing is granted until the advertisement disappears.
    void adDidSuccess() override { m_watched = true; }
    void adDidFailed() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onExit() override;

    eng::MenuItem* getWatchButton() const { return m_watchBtn.get(); }
    int getShownPicture() const { return m_shown; }

protected:
    ScoreLayerFreePokeCell() = default;

private:
    void nextPicture(float);
    void videoFinished(float);
    void giveBackAds();

    // Weak, so the cell does not prolong the parent's life; it has to be locked before use.
    eng::Weak<ScoreLayer> m_parent;
    std::array<eng::Ref<eng::Sprite>, 3> m_pictures;
    // Index into m_pictures, kept within 0 to 2 by the modulo in nextPicture.
    int m_shown = 0;
    bool m_watched = false;
    // True from the press until giveBackAds, which does nothing when it is false.
    bool m_waitingForAd = false;
    WeakDelegate<AdsDelegate> m_previousAds;  // handed back once the video is over
    eng::Ref<ResourceIconLoader> m_iconLoader;
    eng::Ref<eng::MenuItem> m_watchBtn, m_playBtn;
    eng::Ref<eng::LabelTTF> m_pokeTitle, m_pokeDescription;
    eng::Ref<eng::Node> m_scrollLayerNode;
    eng::Ref<eng::Sprite> m_freePokeSprite;
};

class ScoreLayerFreePokeCellLoader : public eng::ClassLoader<ScoreLayerFreePokeCell, eng::LayerLoader> {};
