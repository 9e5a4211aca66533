/*
 * Fills a tutorial box according to its type and passes its button on to a delegate.
 * getGameTutorialPopupFromCCB reads the scene file, which binds the members by name, and only then
 * calls setPopupData to choose pictures and title, log first appearances, start the timeline and
 * play the sound. Members the file does not supply stay null and are skipped. Names and selectors
 * not known here go on to GameTutorial, which handles the arrow and the skip button.
 */
#include "round/GameTutorialPopup.h"

#include <string>

#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "round/RoundSceneFile.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
struct Look {
    const char* title;
    const char* description;
};
// Types 2-5; type 1 keeps the file's own pictures.
constexpr Look kLooks[4] = {{"zx-subcat.png", "zx-subcategory-summary.png"},
                            {"zx-timefreeze.png", "zx-timefreeze-summary.png"},
                            {"zx-hint.png", "zx-hint-summary.png"},
                            {"zx-pokefriends.png", "zx-pokes-summary.png"}};

// Logs an event once per stored settings: the first call saves "Yes" under the event's own name,
// and later calls find it and return. The flag is flushed before the event is logged.
void marker(const char* name) {
    auto& defaults = eng::UserDefault::shared();
    if (defaults.getStringForKey(name) == "Yes") return;
    defaults.setStringForKey(name, "Yes");
    defaults.flush();
    Utility::logGameAnalyticsDesignEvent(name);
}
}  // namespace

eng::Ref<GameTutorialPopup> GameTutorialPopup::create() {
    eng::Ref<GameTutorialPopup> popup{new GameTutorialPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<GameTutorialPopup> GameTutorialPopup::getGameTutorialPopupFromCCB(int type, TutorialPopupDelegate* delegate,
                                                                           bool dim) {
    auto popup = round_scene::read<GameTutorialPopup>("game-tutorial-popup", "GameTutorialPopup", nullptr);
    if (!popup) return nullptr;
    popup->setTag(type);
    popup->setPopupData(type, delegate, dim);
    return popup;
}

void GameTutorialPopup::setPopupData(int type, TutorialPopupDelegate* delegate, bool dim) {
    const eng::Size w = eng::Director::shared().getWinSize();
    // Depth -1 puts the dimming behind the box's own content. Each call with dim set adds another
    // layer, so call this once per popup.
    if (dim) addChild(eng::LayerColor::create(eng::Color4B{0, 0, 0, 150}, w.width, w.height).get(), -1);
    m_delegate = delegate;
    if (type >= 2 && type <= 5) {
        // The table starts at type 2: type 3 reads kLooks[1], the time freeze pictures. The range
        // check above keeps the index within 0 to 3.
        const Look look = kLooks[type - 2];
        if (m_title) m_title->setImage(look.title);
        if (m_description) m_description->setImage(look.description);
    }
    if (m_titleLabel) {
        static constexpr const char* kTitles[5] = {"tutorial_title_rounds", "tutorial_title_categories",
                                                   "tutorial_title_freeze", "tutorial_title_hint",
                                                   "tutorial_title_pokes"};
        // This table starts at type 1, unlike kLooks: type 3 reads kTitles[2], the freeze title.
        // Type 1 and any type outside 1 to 5 read entry 0.
        m_titleLabel->setString(
            LocalizationManager::getInstance()->getLocalizedString(kTitles[type >= 2 && type <= 5 ? type - 1 : 0]));
        // Measured after the title picture has been chosen, as the room depends on it. A title 400
        // wide in a room of 300 is scaled to 0.75; a shorter one keeps scale 1 and is not
        // stretched.
        const float room = m_title ? m_title->getContentSize().width - 20 : 420;
        const float width = m_titleLabel->getContentSize().width;
        m_titleLabel->setScale(width > room ? room / width : 1.0f);
    }
    GameManager* manager = GameManager::sharedManager();
    if (type == 1 && !manager->isTutorialAlreadyPlayed()) marker("90_TUT_MATCHSTART_3ROUNDBOX_APPEARS");
    if (type == 5 && manager->getPlayedGamesCount() <= 1) marker("180_TUT_BURN_FRIENDS_BOX_APPEARS");
    if (eng::AnimationManager* timelines = round_scene::timelines(this)) timelines->runAnimations(kTimeline);
    SoundManager::sharedSoundManager()->playPopupSound();
    if (m_continue) m_continue->setString(LocalizationManager::getInstance()->getLocalizedString("continue"));
}

void GameTutorialPopup::popupBtnPressed(eng::Object* sender) {
    // Without a delegate the tap does nothing at all, not even the sound.
    if (!m_delegate) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    m_delegate->popupBtnPressed(this, sender);
}

// The names are those used in the scene file, so a rename must be made in both places;
// "continueCCB" is the one that differs from its member.
bool GameTutorialPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_title")
        m_title = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    else if (name == "m_description")
        m_description = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    else if (name == "m_titleLabel")
        m_titleLabel = eng::Ref<eng::LabelTTF>(eng::cast<eng::LabelTTF>(node));
    else if (name == "continueCCB")
        m_continue = eng::Ref<eng::LabelTTF>(eng::cast<eng::LabelTTF>(node));
    else
        return GameTutorial::assignMember(target, name, node);
    return true;
}

eng::Handler<void(eng::Object*)> GameTutorialPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "popupBtnPressed") return {this, &GameTutorialPopup::popupBtnPressed};
    // The base resolves "skipTutorial", so a skip button in this file works too.
    return GameTutorial::resolveMenuSelector(target, name);
}
