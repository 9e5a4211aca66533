/*
 * Shows the explanation of one puzzle and leads on from it to a round or back to help. Loading the
 * scene file fills the members through assignMember and ties the buttons to menuSelector;
 * setWindowData must follow, since it sets the texts, keeps the questions and records who opened
 * the window. That opener, m_parentTag, decides which controls and background appear and what a
 * tap does. From help a tap leads back to the help window; otherwise play or cross starts the
 * round with the kept questions, and the window removes itself after kRemoveDelay.
 */
#include "round/TutorialWindow.h"

#include <array>
#include <string>

#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "round/RoundSceneFile.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr int kAdsOff = 9;
constexpr int kDimZ = -5;
const eng::Color3B kPressedTint{195, 195, 195};

// A null key gives an empty string, which is how a puzzle without explanation lines ends up with
// blank labels.
std::string text(const char* key) {
    return key ? LocalizationManager::getInstance()->getLocalizedString(key) : std::string();
}
template <class T>
void bind(eng::Ref<T>& member, eng::Node* node) {
    // A member stays null when the file has no node of that name, so the code using these members
    // checks them first.
    member = eng::Ref<T>(eng::cast<T>(node));
}
void hide(eng::Node* node) {
    if (node) node->setVisible(false);
}
}  // namespace

eng::Ref<TutorialWindow> TutorialWindow::create() {
    // The reference owns the window from the start, so a failed init releases it on return.
    eng::Ref<TutorialWindow> window{new TutorialWindow};
    return window->init() ? window : nullptr;
}

eng::Ref<TutorialWindow> TutorialWindow::getTutorialWindowFromCCB(int subCategory) {
    const std::string base = "tutorial-" + std::to_string(subCategory);
    // Sub-category 3 reads "tutorial-3". No listener is passed, as nothing here waits for the end
    // of a timeline.
    return round_scene::read<TutorialWindow>(base.c_str(), "TutorialWindow", nullptr);
}

bool TutorialWindow::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TutorialWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // False tells the caller that nothing was bound, either because the target is another object
    // or because the name is unknown.
    if (target != this) return false;
    if (name == "m_tick")
        bind(m_tick, node);
    else if (name == "m_crossBtnSp")
        bind(m_crossBtnSp, node);
    else if (name == "m_playBtn")
        bind(m_playBtn, node);
    else if (name == "m_checkBox")
        bind(m_checkBox, node);
    else if (name == "m_crossBtnMI")
        bind(m_crossBtnMI, node);
    else if (name == "m_playLabel")
        bind(m_playLabel, node);
    else if (name == "m_doNotShowText")
        bind(m_doNotShowText, node);
    else if (name == "textLine1")
        bind(m_textLine1, node);
    else if (name == "textLine2")
        bind(m_textLine2, node);
    else
        return false;
    return true;
}

eng::Handler<void(eng::Object*)> TutorialWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuSelector") return {this, &TutorialWindow::menuSelector};
    return {};
}

void TutorialWindow::onNodeLoaded(eng::Node*, eng::NodeLoader*) {
    // The tick starts hidden to match m_dontShowAgain, which starts false.
    hide(m_tick.get());
    // The box's pressed form is its own picture, a shade darker.
    if (auto* box = dynamic_cast<eng::MenuItemSprite*>(m_checkBox.get()))
        if (auto* normal = dynamic_cast<eng::Sprite*>(box->getNormalImage()); normal && normal->getTexture()) {
            // A second sprite on the same texture, because the tint belongs to the sprite:
            // colouring the normal one would darken the box at rest too. 195 of 255 is about three
            // quarters of full brightness.
            auto pressed = eng::Sprite::createWithTexture(normal->getTexture());
            pressed->setColor(kPressedTint);
            box->setSelectedImage(pressed.get());
        }
}

void TutorialWindow::setWindowData(int subCategory, const eng::Array* questions, const eng::Array* opponentQuestions,
                                   int parentTag, bool dim) {
    m_subCategory = subCategory;
    // The arrays are held by reference until the play button passes them on, so the caller need
    // not keep them. The cast only fits them to the member's type.
    m_questions = eng::Ref<eng::Array>(const_cast<eng::Array*>(questions));
    m_opponentQuestions = eng::Ref<eng::Array>(const_cast<eng::Array*>(opponentQuestions));
    m_parentTag = parentTag;
    const eng::Size w = eng::Director::shared().getWinSize();
    // Black at 150 of 255, about 59 percent. Its negative order puts it behind the window's own
    // nodes, above the help background at -10 but below the practice one at -1.
    if (dim) addChild(eng::LayerColor::create(eng::Color4B{0, 0, 0, 150}, w.width, w.height).get(), kDimZ);
    if (parentTag == kFromHelp) {
        // Help has no round to start, so the play button, the box and their texts go; the cross
        // stays as the way back.
        for (eng::Node* node : {static_cast<eng::Node*>(m_playBtn.get()), static_cast<eng::Node*>(m_playLabel.get()),
                                static_cast<eng::Node*>(m_doNotShowText.get()),
                                static_cast<eng::Node*>(m_checkBox.get()), static_cast<eng::Node*>(m_tick.get())})
            hide(node);
        addRoundBackground(-10);
    } else if (parentTag == kFromCategorySelection || parentTag == kFromPractice) {
        // Here the way on is the play button. The cross's item and its picture are separate nodes
        // and have to be hidden together.
        if (m_crossBtnMI && m_crossBtnSp) {
            hide(m_crossBtnMI.get());
            hide(m_crossBtnSp.get());
        }
        if (parentTag == kFromPractice) addRoundBackground(-1);
    }
    const SubCategoryFacts* facts = subCategoryFacts(subCategory);
    // An unknown sub-category leaves both keys null, and both sentences come out empty.
    const std::array<const char*, 2> lines = facts ? facts->howTo : std::array<const char*, 2>{};
    if (m_textLine1) m_textLine1->setString(text(lines[0]));
    if (m_textLine2) m_textLine2->setString(text(lines[1]));
    // Has to follow both setString calls, since it measures the height of the wrapped text.
    stackLines();
    if (m_playLabel) m_playLabel->setString("Play");
    if (m_doNotShowText) m_doNotShowText->setString(text("dont_show_again"));
}

void TutorialWindow::stackLines() {
    // The two sentences stand one under the other about the middle of their places in the file, however many
    // lines each wraps to in the player's language.
    if (!m_textLine1 || !m_textLine2) return;
    // The content size leaves out the node's scale, so it is multiplied in to get the height on
    // screen.
    const float h1 = m_textLine1->getContentSize().height * m_textLine1->getScaleY();
    const float h2 = m_textLine2->getContentSize().height * m_textLine2->getScaleY();
    const float middle = (m_textLine1->getPositionY() + m_textLine2->getPositionY()) / 2;
    const float total = h1 + h2;
    // With places at 300 and 200, heights 80 and 40 and anchors at 0.5, the middle is 250 and the
    // total 120. The first line lands at 270 and covers 230 to 310, the second at 210 and covers
    // 190 to 230, so they meet without gap or overlap. The anchor terms keep this true for other
    // anchors.
    m_textLine1->setPositionY(middle + total / 2 - h1 * (1 - m_textLine1->getAnchorPoint().y));
    m_textLine2->setPositionY(middle - total / 2 + h2 * m_textLine2->getAnchorPoint().y);
}

void TutorialWindow::addRoundBackground(int z) {
    const eng::Size w = eng::Director::shared().getWinSize();
    if (auto background = eng::Sprite::create("zx-ingame-bg-ip5.jpg")) {
        background->setPosition({w.width / 2, w.height / 2});
        addChild(background.get(), z);
    }
    // Each picture is added on its own, so a missing one leaves the other in place. The bar hangs
    // from the top edge: half its height below it.
    if (auto bar = eng::Sprite::create("zx-facebook-topbar@2x.png")) {
        bar->setPosition({w.width / 2, w.height - bar->getContentSize().height / 2});
        addChild(bar.get(), z);
    }
}

void TutorialWindow::menuSelector(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    auto* sounds = SoundManager::sharedSoundManager();
    // From help the sender's tag is not looked at: each button leads back to the help window.
    if (m_parentTag == kFromHelp) {
        sounds->playPlayButtonSound();
        WindowManager::sharedWindowManager()->showHelpWindow(kTransitionSlideFromLeft, -1, nullptr);
        sounds->playScreenSwipeSound();
    } else if (item) {
        switch (item->getTag()) {
            case kCheckBoxTag:
                sounds->playPlayButtonSound();
                // The choice lives in the member alone until play is tapped; ticking the box
                // stores nothing yet.
                m_dontShowAgain = !m_dontShowAgain;
                if (m_tick) m_tick->setVisible(m_dontShowAgain);
                break;
            case kPlayTag:
                // The key is written only when the box is ticked, so an unticked box leaves an
                // earlier stored value as it was.
                if (m_dontShowAgain) {
                    eng::UserDefault::shared().setBoolForKey("d-show-" + std::to_string(m_subCategory), true);
                    eng::UserDefault::shared().flush();
                }
                // Play goes on into the cross's steps, which start the round; the cross differs
                // only in not storing the choice.
                [[fallthrough]];
            case kCrossTag:
                // One round per window, however fast the taps come.
                item->setEnabled(false);
                if (m_playBtn) m_playBtn->setEnabled(false);
                if (m_crossBtnMI) m_crossBtnMI->setEnabled(false);
                sounds->playPlayButtonSound();
                showCategoryWindow();
                // The window stays until the round has come in over it; removing it at once would
                // bare what lies behind.
                scheduleOnce(&TutorialWindow::removeWithDelay, kRemoveDelay);
                break;
            default:
                break;
        }
    }
    auto parameters = eng::Dictionary::create();
    parameters->setText(m_dontShowAgain ? "true" : "false", "FLURRY_EVENT_TUTORIAL_PARAMETER_DONT_SHOW");
    Utility::logFlurryEvent("FLURRY_EVENT_TUTORIAL_CLOSED", parameters.get());
}

void TutorialWindow::showCategoryWindow() {
    WindowManager::sharedWindowManager()->showRoundOfSubCategory(m_subCategory, m_questions.get(),
                                                                 m_opponentQuestions.get(), kTransitionOverlay);
}

void TutorialWindow::removeWithDelay(float) {
    // The parent may hold the last reference, so nothing may touch the window after this call.
    if (getParent()) getParent()->removeChild(this, true);
}

void TutorialWindow::registerWithTouchDispatcher() {
    // Together with touchBegan, which accepts each touch while the window is visible, this keeps
    // taps from the layers behind.
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, -128, true);
}

void TutorialWindow::onEnter() {
    eng::Layer::onEnter();
    GameManager::sharedManager()->showAds(kAdsOff);
}

void TutorialWindow::onExit() {
    GameManager::sharedManager()->showAds(kAdsOff);
    // Drops the timelines that the scene file reader stored here as the user object.
    setUserObject(nullptr);
    eng::Layer::onExit();
}
