#pragma once
// What the news and more-games panels share: they drop down over the main menu by their scene file's timeline, keep
// the server's list in a cache file until the server announces a newer version, swallow every touch while they
// exist, and slide back up and remove themselves, telling their opener.

#include <optional>
#include <string>

#include "engine/core/Handler.h"
#include "engine/core/Values.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "kit/ActivityIndicator.h"
#include "kit/UILayer.h"

class DropDownPanel : public UILayer,
                      public eng::MemberAssigner,
                      public eng::SelectorResolver,
                      public eng::NodeLoadedListener,
                      public eng::AnimationManagerDelegate {
public:
    static constexpr float kHideSeconds = 0.39f;
    static constexpr int kSpinnerZ = 5;
    static constexpr int kPanelPriority = -1073741824;  // ahead of every menu

    bool init() override;
    /// Run with the panel once it has hidden, just before it removes itself.
    void setTargetAndSelector(eng::Handler<void(eng::Object*)> callback) { m_closed = std::move(callback); }
    void completedAnimationSequenceNamed(std::string_view) override { m_shown = true; }
    void onExit() override;

    // Every touch comes here first, ahead of the menu below; the panel's own buttons are served by hand.
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    bool isShown() const { return m_shown; }
    bool isHiding() const { return m_hiding; }

protected:
    DropDownPanel() = default;
    bool bindCommon(std::string_view name, eng::Node* node);
    void showSpinner(eng::Node* parent, eng::Vec2 position);
    void stopSpinner();
    void hidePanel();
    bool containerMoving() const;
    /// A touch that none of the panel's buttons took.
    virtual void touchBeganElsewhere(eng::Touch* touch) {}
    virtual void touchMovedElsewhere(eng::Touch* touch) {}
    virtual void touchEndedElsewhere(eng::Touch* touch, bool cancelled) {}

    /// The cached reply when it is current; none means the list has to be fetched.
    std::optional<std::string> cachedReply(const char* file, const char* versionKey, float serverVersion) const;
    /// Replaces the cache file with the reply and records its version once the file is safe.
    static void keepReply(const char* file, const char* versionKey, const std::string& body, float version);

    eng::Ref<eng::Node> m_container;
    eng::Ref<eng::LayerColor> m_blackLayer;
    eng::Ref<eng::MenuItem> m_tab;
    eng::Ref<ActivityIndicator> m_spinner;

private:
    void hideAnimationFinished();

    eng::Handler<void(eng::Object*)> m_closed;
    eng::Weak<eng::Layer> m_buttonsTouched;  // the menu of the panel's that took the current touch
    bool m_shown = false;
    bool m_hiding = false;
};

/// A picture named by a resource key, kept in the writable folder under the MD5 of the key and fetched once.
namespace resource_icon {
std::string pathFor(const std::string& key);
}  // namespace resource_icon
