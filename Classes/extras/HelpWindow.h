#pragma once
// Help: the nine puzzle kinds, each opening its how-to-play tutorial. Back returns to the screen that opened help:
// the category selection before a round, the practice screen, or the main menu. Built from the scene file
// "main-help".

#include "engine/core/Values.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "support/ScreenNumbers.h"

class HelpWindow : public eng::Layer,
                   public eng::MemberAssigner,
                   public eng::SelectorResolver,
                   public eng::NodeLoadedListener {
public:
    static constexpr int kCategorySelectionTag = kScreenCategorySelection, kMainMenuTag = kScreenMainMenu,
                         kHelpTag = kScreenHelp, kPracticeTag = kScreenPractice;

    /// The screen help was opened from; it outlives the screen, so a return from a tutorial keeps it.
    static int s_parentTag;

    static eng::Ref<HelpWindow> getHelpWindowFromUIFile();
    static eng::Ref<HelpWindow> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void keyBackClicked() override { menuCallback(nullptr); }

    /// An origin of -1 keeps the remembered one.
    void setWindowData(int originTag, const eng::Dictionary* data);
    void categoryAction(eng::Object* button, eng::ControlEvent event);
    void menuCallback(eng::Object* sender);

private:
    HelpWindow() = default;

    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<eng::LabelBMFont> helpTitle;
    eng::Ref<eng::Dictionary> m_data;
};

class HelpWindowLoader : public eng::ClassLoader<HelpWindow, eng::LayerLoader> {};
