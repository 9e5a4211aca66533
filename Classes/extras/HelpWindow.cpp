/*
 * Turns a press on a puzzle button into the tutorial of that kind and finds the way back to the
 * screen that opened help. The button's tag is the puzzle kind, which onNodeLoaded relies on when
 * it connects the buttons and categoryAction when it opens the tutorial. The origin sits in the
 * static s_parentTag, set through setWindowData and read by menuCallback, so it survives a trip to
 * a tutorial that builds a new window.
 */
#include "extras/HelpWindow.h"

#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

int HelpWindow::s_parentTag = 0;

namespace {
const char* helpEvent(int kind) {
    // An unknown kind has no facts and gives null; categoryAction then logs nothing.
    const SubCategoryFacts* facts = subCategoryFacts(kind);
    return facts ? facts->helpEvent : nullptr;
}
}  // namespace

Ref<HelpWindow> HelpWindow::getHelpWindowFromUIFile() {
    return kit_scene::read<HelpWindow>(Utility::getUIFileName("main-help"),
                                       {{"HelpWindow", eng::make<HelpWindowLoader>()}});
}

Ref<HelpWindow> HelpWindow::create() {
    Ref<HelpWindow> window{new HelpWindow};
    return window->init() ? window : nullptr;
}

bool HelpWindow::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

bool HelpWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // One generic lambda serves members of different node types: T is deduced from the slot that
    // is passed in.
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (name == "m_scrollView") return bind(m_scrollView);
    if (name == "helpTitle") return bind(helpTitle);
    return false;
}

eng::Handler<void(eng::Object*)> HelpWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuCallback") return {this, &HelpWindow::menuCallback};
    return {};
}

void HelpWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    kit_text::localiseLabels(this);
    if (m_scrollView && m_scrollView->getContainer()) {
        // Only controls tagged 1 to 9 are connected; other children of the container, such as
        // decoration, are passed over. A new button needs a tag in this range to react.
        for (const auto& child : m_scrollView->getContainer()->getChildren())
            if (auto* button = dynamic_cast<eng::Control*>(child.get());
                button && button->getTag() >= 1 && button->getTag() <= 9)
                button->addTargetWithActionForControlEvents({this, &HelpWindow::categoryAction},
                                                            eng::ControlEvent::TouchUpInside);
        const float view = m_scrollView->getViewSize().height;
        // Starts the list at its top. With a view 600 high and content 900 high the offset is
        // -300, which puts the upper edge of the content, -300 + 900, level with the upper edge of
        // the view.
        m_scrollView->setContentOffset({0, view - m_scrollView->getContentSize().height});
    }
    setTouchEnabled(true);
    if (helpTitle) helpTitle->setString(LocalizationManager::getInstance()->getLocalizedString("help"));
}

void HelpWindow::setWindowData(int originTag, const eng::Dictionary* data) {
    if (originTag != -1) s_parentTag = originTag;
    // The deep copy keeps later changes to the caller's dictionary out of this window; null drops
    // the data held so far.
    m_data = data ? eng::cast<eng::Dictionary>(eng::deepCopy(data)) : nullptr;
}

void HelpWindow::categoryAction(eng::Object* sender, eng::ControlEvent) {
    const auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    const int kind = button->getTag();
    // Passes kHelpTag as the origin, which tells the tutorial that it was opened from help.
    WindowManager::sharedWindowManager()->showTutorial(kind, nullptr, nullptr, kHelpTag, kTransitionSlideFromRight,
                                                       true);
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
    if (const char* event = helpEvent(kind)) {
        Ref<eng::Dictionary> parameters = eng::Dictionary::create();
        parameters->setText(event, "FLURRY_EVENT_HELP_CATEGORY_NAME");
        Utility::logFlurryEvent("FLURRY_EVENT_HELP_CATEGORY_CLICKED", parameters);
    }
}

// The sender is not used, which lets keyBackClicked call this with null.
void HelpWindow::menuCallback(eng::Object*) {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    WindowManager* windows = WindowManager::sharedWindowManager();
    if (s_parentTag == kCategorySelectionTag) {
        // The remembered origin is used up here, before either way out, so the next help window
        // does not inherit it.
        s_parentTag = 0;
        // The hand-over data can be gone (a push notice overwrites it): the main menu is then the way back.
        Ref<eng::Dictionary> data = GameManager::sharedManager()->getTempData(kCategorySelectionTag);
        // The game is a plain pointer taken out of the dictionary; the local Ref keeps the
        // dictionary alive until the window call has been made.
        Game* game = data ? data->get<Game>("currGame") : nullptr;
        if (!game) return windows->showMainMenu(kTransitionSlideFromLeft, false, "");
        return windows->showCategorySelectionWindow(game, static_cast<short>(data->intValue("parentTag")),
                                                    data->intValue("selectedCat"), data->get<eng::Array>("opQuestions"),
                                                    kTransitionSlideFromTop);
    }
    if (s_parentTag == kPracticeTag) return windows->showPracticeWindow(kTransitionSlideFromRight);
    // Reached for the main menu's tag and for any other value, including the initial 0.
    windows->showMainMenu(kTransitionSlideFromLeft, false, "");
}
