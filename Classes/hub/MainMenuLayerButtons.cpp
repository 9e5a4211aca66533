// The menu's shortcut buttons, its settings popup, the gift popups, the coin store button and the quit question.
#include "account/InAppWindowPopup.h"
#include "bridges/AdsHandler.h"
#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "extras/MoreGamesWindow.h"
#include "extras/NewsWindow.h"
#include "hub/GameSettingsMenuPopup.h"
#include "hub/MainMenuLayer.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "social/GiftPopupWithLeaderboard.h"
#include "social/GiftRequestPopup.h"
#include "support/LocalizationManager.h"
#include "support/ScreenNumbers.h"
#include "support/Settings.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr int kPopupZ = 100;
// Lower than kPopupZ, so an alert or a question added to the same scene is drawn over the coin
// store.
constexpr int kStoreZ = 10;
constexpr int kMenuWindowType = kScreenMainMenu;
constexpr int kRewardVideo = 6;
const eng::Size kQuitSize{567, 393};

// These values are the node tags that menuCallback switches on. A button has to carry the matching
// number, because an unknown tag falls to the default case and is merely logged as a bottom-menu
// click.
enum ButtonTag {
    kProfile = 1,
    kSettings = 2,
    kMoreGames = 3,
    kNews = 4,
    kLeaderboard = 5,
    kCrossPromotion = 6,
    kPractice = 7,
    kPokeShop = 11,
    kGameCentre = 12,
    kLike = 20,
    kWatchVideo = 49,
    kGameCentrePromotion = 61,
    kGifts = 66,
    kMail = 601,
};

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }
WindowManager& windows() { return *WindowManager::sharedWindowManager(); }

// Both arguments are localization keys, not finished text. Without a running scene there is
// nothing to attach the popup to, so the message is dropped.
void alert(std::string_view title, std::string_view message) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    if (auto popup = AlertMessagePopup::create(localized(title), localized(message), ZXPopup::kDefaultFrame, true))
        scene->addChild(popup, kPopupZ);
}

bool socialLoggedIn() { return FacebookManager::sharedFacebookManager()->isLoggedIn(); }
}  // namespace

// Sends each press to its action by the sender's tag; a sender that is no node is ignored. Cases
// that end in break also reach the shared click event at the bottom, while the two drop-down
// windows return early and log just their own event.
void MainMenuLayer::menuCallback(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    eng::log("Menu Call Back Function Called");
    const int tag = node->getTag();
    switch (tag) {
        case kProfile:
            windows().showAccountSettingsWindow(kTransitionSlideFromRight);
            sounds().playScreenSwipeSound();
            Utility::logFlurryEvent("FLURRY_EVENT_MY_PROFILE_BUTTON_CLICKED");
            break;
        case kSettings: {
            Utility::logFlurryEvent("FLURRY_EVENT_SETTINGS_BUTTON_CLICKED");
            eng::Scene* scene = eng::Director::shared().getRunningScene();
            // The popup reports its own buttons to settingsCallback. It is created only when a
            // scene is there to hold it, so a missing scene and a failed creation both end at the
            // same null check.
            auto popup = scene ? GameSettingsMenuPopup::create({this, &MainMenuLayer::settingsCallback}) : nullptr;
            if (!popup) break;
            scene->addChild(popup, kPopupZ);
            popup->setCloseButton(this, &MainMenuLayer::releaseActivePopup);
            // The scene owns the popup; m_activePopup merely tracks it. As long as it is set,
            // keyBackClicked ignores the back key, so whatever closes the popup must also clear
            // this.
            m_activePopup = popup.get();
            break;
        }
        case kMoreGames:
            sounds().playPlayButtonSound();
            showMoreGamesWindow();
            Utility::logFlurryEvent("FLURRY_EVENT_MORE_GAMES_CLICKED");
            return;
        case kNews:
            sounds().playPlayButtonSound();
            showNewsWindow();
            Utility::logFlurryEvent("FLURRY_EVENT_NEWS_CLICKED");
            return;
        case kLeaderboard:
            sounds().playPlayButtonSound();
            if (Utility::isConnectedToInternet()) {
                windows().showLeaderBoardWindow(kTransitionSlideFromRight);
                sounds().playScreenSwipeSound();
            } else {
                alert("oops", "server_unreachable_try_again_later");
            }
            Utility::logFlurryEvent("FLURRY_EVENT_LEADERBOARD_BUTTON_CLICKED");
            break;
        case kCrossPromotion:
        case kGameCentrePromotion: {
            // No cross-promotion list is loaded, so these buttons only tell the analytics.
            auto parameters = eng::Dictionary::create();
            // The value comes first and the key second, the same order as in the other analytics
            // dictionaries here.
            parameters->setText(
                tag == kCrossPromotion ? Settings::shared().text("crossPromotionGameTitle") : "Game Centre",
                "FLURRY_EVENT_OTHER_GAME_BUTTON_GAME_PARAMETER_NAME");
            Utility::logFlurryEvent("FLURRY_EVENT_OTHER_GAME_BUTTON_CLICKED", parameters);
            break;
        }
        case kPractice:
            sounds().playNewGameButtonPressed("Sinle Player");
            // False skips the coin check that the start panel's computer button asks for. The
            // limit on single-player games still applies.
            startAgainstComputer(false);
            Utility::logFlurryEvent("FLURRY_EVENT_BOTTOM_MENU_PRACTICE_CLICKED");
            break;
        case kPokeShop:
            sounds().playNewGameButtonPressed("poke");
            windows().showPokeShop(nullptr, kMenuWindowType, kMenuWindowType, kTransitionSlideFromRight, true);
            break;
        case kGameCentre:
            Utility::logFlurryEvent("FLURRY_EVENT_TWITTER_BUTTON_CLICKED");
            alert("oops", "enable_gamecenter_feature");
            break;
        case kLike:
            openPageLike();
            break;
        case kWatchVideo:
            if (AdsHandler::isVideoAdsAvailable()) {
                // The menu must be the ads delegate before the video starts, or it would miss the
                // video's callbacks. adDidDisappear takes the registration back.
                AdsHandler::sharedAdsHandler()->setdelegate(this);
                GameManager::sharedManager()->showAds(kRewardVideo);
            } else {
                alert("oops", "ads_unavailable_try_later");
            }
            break;
        case kGifts:
            showGiftPopup();
            break;
        case kMail:
            showRequestGiftPopup();
            break;
        default:
            break;
    }
    Utility::logFlurryEvent("FLURRY_EVENT_BOTTOM_MENU_CLICKED");
}

void MainMenuLayer::showNewsWindow() { showDropDown(NewsWindow::getNewsWindowFromUIFile()); }

void MainMenuLayer::showMoreGamesWindow() { showDropDown(MoreGamesWindow::getMoreGamesWindowFromUIFile()); }

// Shared way in for the news and more-games panels. The swipe sound plays even when the panel
// could not be built or no scene is running; in that case nothing is added and windowClosed is not
// set up.
void MainMenuLayer::showDropDown(eng::Ref<DropDownPanel> panel) {
    sounds().playScreenSwipeSound();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !panel) return;
    panel->setTargetAndSelector({this, &MainMenuLayer::windowClosed});
    scene->addChild(panel);
}

// Runs when a drop-down panel reports back. News and more-games log the same closing event. Touch
// is switched on again whatever the argument is, even null, so the menu can't stay deaf after a
// close.
void MainMenuLayer::windowClosed(eng::Object* window) {
    auto* panel = dynamic_cast<eng::Node*>(window);
    if (panel && (panel->getTag() == NewsWindow::kTag || panel->getTag() == MoreGamesWindow::kTag))
        Utility::logFlurryEvent("FLURRY_EVENT_MORE_GAMES_CLOSED");
    setTouchEnabled(true);
}

// Handles the buttons inside the settings popup. The sound switch returns early, so the popup
// stays tracked and the back key stays ignored; the three entries that open a window go on to the
// swipe sound and end the tracking. An unknown tag plays the button sound and does nothing else.
void MainMenuLayer::settingsCallback(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    sounds().playPlayButtonSound();
    switch (node->getTag()) {
        case GameSettingsMenuPopup::kSoundTag:
            if (auto* popup = dynamic_cast<GameSettingsMenuPopup*>(m_activePopup.get())) popup->toggleSound(sender);
            return;
        case GameSettingsMenuPopup::kProfileTag:
            windows().showAccountSettingsWindow(kTransitionSlideFromRight);
            break;
        case GameSettingsMenuPopup::kHelpTag:
            windows().showHelpWindow(kTransitionSlideFromRight, kMenuWindowType, nullptr);
            break;
        case GameSettingsMenuPopup::kCreditsTag:
            windows().showCreditsWindow(kTransitionSlideFromRight);
            break;
        default:
            return;
    }
    sounds().playScreenSwipeSound();
    // This only ends the tracking, so keyBackClicked may ask its question again. Nothing here
    // closes the popup.
    m_activePopup.reset();
}

// Does nothing while a gift popup is up. A player who is not logged in gets the connect popup
// instead, with openGiftPopup as the step to run after a successful login, so both routes end in
// the same method.
void MainMenuLayer::showGiftPopup() {
    if (GiftPopupWithLeaderboard::isGiftPopupShowing()) return;
    if (!socialLoggedIn()) return offerSocialConnect(&MainMenuLayer::openGiftPopup);
    sounds().playPlayButtonSound();
    openGiftPopup();
}

void MainMenuLayer::openGiftPopup() {
    // Marks the gifts as shown, which keeps showGiftsPopup from opening them by itself later.
    GameManager::sharedManager()->setGiftsUIShown(true);
    const User* user = GameManager::sharedManager()->getUser();
    // A waiting gift opens the received side; with no user or no waiting gift the popup starts on
    // the sent side.
    windows().showGiftPopup(user && user->isPendingGiftAvailable() ? "Received" : "Sent");
}

// The unprompted variant, with the unused float of a scheduled callback. It gives way if a gift
// popup is up or the gifts were already shown, and it makes the menu the social delegate before
// opening.
void MainMenuLayer::showGiftsPopup(float) {
    if (GiftPopupWithLeaderboard::isGiftPopupShowing() || GameManager::sharedManager()->getGiftsUIShown()) return;
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    openGiftPopup();
}

// Reacts to the flag for a newly received gift. The flag is cleared before the user is looked at,
// so a flag with no waiting gift behind it is used up without a popup and does not trigger again
// on the next check.
void MainMenuLayer::checkNewGifts() {
    GameManager* manager = GameManager::sharedManager();
    if (GiftPopupWithLeaderboard::isGiftPopupShowing() || !manager->getRecievedNewGift()) return;
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    manager->setRecievedNewGift(false);
    const User* user = manager->getUser();
    if (user && user->isPendingGiftAvailable()) windows().showGiftPopup("Received");
}

void MainMenuLayer::coinStoreClosed() {
    // Too few coins for a match: the player may ask friends for some.
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!socialLoggedIn() || !state) return;
    // The requirement is clamped to zero before the cast, because -1 as an unsigned number would
    // be huge and make each balance look too small. With 5 coins required, a player holding 3 gets
    // the request popup and one holding 5 does not.
    if (state->getCoins() >= static_cast<unsigned>(std::max(0, state->getCoinRequiredToStartAGame()))) return;
    eng::Ref<eng::Node> popup = windows().showGiftRequestPopup("Send");
    if (auto* requests = dynamic_cast<GiftRequestPopup*>(popup.get()))
        requests->setCloseButton(this, &MainMenuLayer::requestPopupClosed);
}

// Same login gate as showGiftPopup: the request popup opens at once for a logged-in player,
// otherwise after a successful login.
void MainMenuLayer::showRequestGiftPopup() {
    if (!socialLoggedIn()) return offerSocialConnect(&MainMenuLayer::openRequestGiftPopup);
    sounds().playPlayButtonSound();
    openRequestGiftPopup();
}

void MainMenuLayer::openRequestGiftPopup() {
    eng::Ref<eng::Node> popup = windows().showGiftRequestPopup("Received");
    if (auto* requests = dynamic_cast<GiftRequestPopup*>(popup.get()))
        requests->setCloseButton(this, &MainMenuLayer::requestPopupClosed);
}

// Ends the tracking through popupClosed, then reads the gift counts again, since the player may
// have dealt with requests while the popup was open.
void MainMenuLayer::requestPopupClosed(eng::Object* popup) {
    popupClosed(popup);
    updateGiftNotificationLabel();
}

// Shows the connect popup and hands it the member function to run on this menu after a successful
// login. Without a scene or a popup, next is simply not run; callers get no sign of that.
void MainMenuLayer::offerSocialConnect(void (MainMenuLayer::*next)()) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    eng::Ref<FacebookConnectPopup> popup = scene ? FacebookConnectPopup::getFacebookConnectPopupFromUIFile() : nullptr;
    if (!popup) return;
    popup->setLoginSuccessCallback(this, next);
    scene->addChild(popup, kPopupZ);
}

// Opens the coin store from the menu's own button. Unlike showInAppWindow, it creates the store
// with false and lets releaseActivePopup handle the close.
void MainMenuLayer::getTokenCallback(eng::Object*) {
    eng::log("Get Token Btn Pressed");
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    eng::Ref<InAppWindowPopup> store = scene ? InAppWindowPopup::create(false) : nullptr;
    if (!store) return;
    scene->addChild(store, kStoreZ);
    store->setCloseButton(this, &MainMenuLayer::releaseActivePopup);
    m_activePopup = store.get();
    auto where = eng::Dictionary::create();
    where->setText("Main Menu", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", where);
    Utility::logFlurryEvent("FLURRY_EVENT_GETCOINS_CLICKED");
}

// Asks before quitting. A tracked popup blocks the question, which also keeps repeated back
// presses from stacking several questions, because the question itself is tracked once it is
// shown.
void MainMenuLayer::keyBackClicked() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || m_activePopup) return;
    auto popup = BinaryOptionPopup::createWithHeading(localized("quit_app"), kQuitSize,
                                                      ZXPopup::Callback{this, &MainMenuLayer::quitConfirmed},
                                                      ZXPopup::Callback{this, &MainMenuLayer::quitCancelled});
    if (!popup) return;
    // The name and the question mark are appended, so each translation has to read correctly with
    // the name at its end and must not bring its own question mark.
    popup->setDescriptionText(localized("do_you_want_to_quit") + " Dexamora?");
    popup->setConfirmationText(localized("yes"));
    popup->setCancellationText(localized("no"));
    scene->addChild(popup, kPopupZ);
    popup->setCloseButton(this, &MainMenuLayer::releaseActivePopup);
    m_activePopup = popup.get();
}

void MainMenuLayer::quitConfirmed(eng::Object*) { Utility::quitApp(); }

// Closes the question before the tracking is cleared, since m_activePopup is the only handle to it
// here. The cast yields null if the popup is already gone, and then only the reset remains.
void MainMenuLayer::quitCancelled(eng::Object*) {
    if (auto* popup = dynamic_cast<ZXPopup*>(m_activePopup.get())) popup->closePopup(nullptr);
    m_activePopup.reset();
}

void MainMenuLayer::adDidFailed() { alert("oops", "video_add_unavailable"); }

void MainMenuLayer::adDidDisappear() {
    // Taken back only if it is still this menu's, so a delegate that someone else registered in
    // the meantime is left alone.
    if (AdsHandler::sharedAdsHandler()->getdelegate() == this) AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    eng::log("MainMenuLayer: adDidDisappear");
}
