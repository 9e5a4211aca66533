#pragma once
// Covers the screen while a poke's video downloads: a spinner, "Downloading" and a close button that tells the
// delegate. It never removes itself. Built from "poke-loading".

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/WeakDelegate.h"
#include "social/PokeLoadingDelegate.h"

class PokeLoadingPopup : public eng::Layer,
                         public eng::MemberAssigner,
                         public eng::SelectorResolver,
                         public eng::NodeLoadedListener {
public:
    static eng::Ref<PokeLoadingPopup> create();
    /// The delegate is watched, not owned.
    static eng::Ref<PokeLoadingPopup> getPokeLoadingPopupFromUIFile(PokeLoadingDelegate* delegate);

    virtual PokeLoadingDelegate* getDelegate() const { return m_delegate.get(); }
    virtual void setDelegate(PokeLoadingDelegate* delegate) { m_delegate = delegate; }
    void menuAction(eng::Object* sender);

    bool touchBegan(eng::Touch* touch) override { return isVisible(); }
    void registerWithTouchDispatcher() override;
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

protected:
    PokeLoadingPopup() = default;

private:
    eng::WeakDelegate<PokeLoadingDelegate> m_delegate;
    eng::Ref<eng::Sprite> m_spinner;
    eng::Ref<eng::LabelTTF> downloadingUIFile;
};
