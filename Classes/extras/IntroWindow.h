#pragma once
// How to play, shown once to a new player after the first log-in and before the main menu. Built from the scene
// file "how-to-play".

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/UILayer.h"

class IntroWindow : public UILayer,
                    public eng::MemberAssigner,
                    public eng::SelectorResolver,
                    public eng::NodeLoadedListener {
public:
    static constexpr const char* kShownKey = "is-intro-shown";

    static eng::Ref<IntroWindow> getIntroWindowFromUIFile();
    static eng::Ref<IntroWindow> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onExit() override;

    void doneBtnPressed(eng::Object* sender);

private:
    IntroWindow() = default;

    eng::Ref<eng::LabelTTF> letsStartUIFile;
    bool m_done = false;
};

class IntroWindowLoader : public eng::ClassLoader<IntroWindow, eng::LayerLoader> {};
