/*
 * Runs the gifts popup as a cycle between timelines and lists. A tab tap plays a timeline, the end
 * of that timeline sets m_mode and puts in the matching list, and the kUiLoaded notification then
 * drops the spinner and frees the tabs. m_busy covers that whole cycle and starts out true, so the
 * first list has to report before a tab responds. That list is built once the enter transition has
 * finished, and onExit takes back the observer, the delegate and the popup's place in the count.
 */
#include "social/GiftPopupWithLeaderboard.h"

#include "engine/core/Notifications.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "kit/ZXPopup.h"
#include "social/GiftReceivedContainer.h"
#include "social/GiftScreens.h"
#include "social/GiftSendContainer.h"
#include "support/SoundManager.h"

using namespace gift_screens;

namespace {
class GiftPopupWithLeaderboardLoader : public eng::ClassLoader<GiftPopupWithLeaderboard, eng::LayerLoader> {};
int g_showing = 0;  // popups alive
}  // namespace

GiftPopupWithLeaderboard::GiftPopupWithLeaderboard() { ++g_showing; }

// Gives the count back for a popup that never reached onExit, such as one whose init failed.
// Otherwise m_left is already true and the count stays as it is: 1 after construction, 0 after
// onExit, still 0 here.
GiftPopupWithLeaderboard::~GiftPopupWithLeaderboard() {
    if (!m_left) --g_showing;
}

bool GiftPopupWithLeaderboard::isGiftPopupShowing() { return g_showing > 0; }

eng::Ref<GiftPopupWithLeaderboard> GiftPopupWithLeaderboard::create() {
    eng::Ref<GiftPopupWithLeaderboard> popup{new GiftPopupWithLeaderboard};
    if (!popup->init()) return nullptr;
    popup->setKeypadEnabled(true);
    popup->setTouchEnabled(true);
    return popup;
}

eng::Ref<GiftPopupWithLeaderboard> GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard(const std::string& tab) {
    eng::AnimationManager* manager = nullptr;
    auto popup = eng::cast<GiftPopupWithLeaderboard>(
        readFile("gift-tabs.ccbi", {{"GiftPopupWithLeaderboard", eng::make<GiftPopupWithLeaderboardLoader>()}}, nullptr,
                 &manager));
    if (!popup) return nullptr;
    if (manager) manager->setDelegate(popup.get());
    if (tab != "Received") {
        // Set before the timeline runs, so that its completion finds the mode unchanged and does
        // not replace the list.
        popup->m_mode = kSent;
        if (manager) manager->runAnimations("Default Sent");
    }
    return popup;
}

// The manager is kept as the node's user object, which onExit clears, so callers have to allow for
// null.
eng::AnimationManager* GiftPopupWithLeaderboard::timelines() const {
    return dynamic_cast<eng::AnimationManager*>(getUserObject());
}

bool GiftPopupWithLeaderboard::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_mainNode", node, m_mainNode) || bindMember(name, "m_title", node, m_title) ||
           bindMember(name, "m_sentTabLabel", node, m_sentTabLabel) ||
           bindMember(name, "m_receivedTabLabel", node, m_receivedTabLabel);
}

eng::Handler<void(eng::Object*)> GiftPopupWithLeaderboard::resolveMenuSelector(eng::Object* target,
                                                                               std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftPopupWithLeaderboard::menuAction};
}

void GiftPopupWithLeaderboard::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    raiseMenus(this);
    if (m_title) m_title->setString(localized("gifts"));
    if (m_sentTabLabel) m_sentTabLabel->setString(localized("gifts_tab_sent"));
    if (m_receivedTabLabel) m_receivedTabLabel->setString(localized("gifts_tab_received"));
}

void GiftPopupWithLeaderboard::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, ZXPopup::kTouchPriority, true);
}

bool GiftPopupWithLeaderboard::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    // The list's answer is ignored. The popup claims the touch either way, and so goes on to
    // receive the moves and the end that it passes to the list.
    if (m_list) m_list->touchBegan(touch);
    return true;  // the screens beneath take nothing while the popup is up
}

void GiftPopupWithLeaderboard::touchMoved(eng::Touch* touch) {
    if (m_list) m_list->touchMoved(touch);
}

void GiftPopupWithLeaderboard::touchEnded(eng::Touch* touch) {
    if (m_list) m_list->touchEnded(touch);
}

void GiftPopupWithLeaderboard::touchCancelled(eng::Touch* touch) {
    if (m_list) m_list->touchCancelled(touch);
}

void GiftPopupWithLeaderboard::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    // Handled ahead of the m_busy test, so the popup can be closed while a list is still loading.
    if (item->getTag() == kCloseTag) {
        SoundManager::sharedSoundManager()->playPlayButtonSound();
        removeFromParentAndCleanup(true);
        return;
    }
    if (m_busy) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // A tap on the tab already open gives no timeline and ends here. With m_mode at kReceived, tag
    // 1 gives "Sent" and tag 2 gives null. m_mode itself changes later, when the timeline
    // completes.
    const char* timeline = item->getTag() == kSentTab && m_mode != kSent           ? "Sent"
                           : item->getTag() == kReceivedTab && m_mode != kReceived ? "Received"
                                                                                   : nullptr;
    if (!timeline || !timelines()) return;
    m_busy = true;
    timelines()->runAnimations(timeline);
}

void GiftPopupWithLeaderboard::completedAnimationSequenceNamed(std::string_view name) {
    // "Default Recieved" has to match the timeline's name letter for letter; a name other than
    // these two counts as Sent.
    const int mode = name == "Received" || name == "Default Recieved" ? kReceived : kSent;
    if (mode != m_mode) {
        m_mode = mode;
        replaceList();
    }
    // The received list is told to load once the timeline has ended, also when the mode did not
    // change and the list was kept.
    if (auto* received = dynamic_cast<GiftReceivedContainer*>(m_list.get())) received->loadData();
    if (m_title) m_title->setString(localized("gifts"));
}

void GiftPopupWithLeaderboard::replaceList() {
    if (!m_mainNode) return;
    if (m_list) m_list->removeFromParentAndCleanup(true);
    m_list.reset();
    if (m_mode == kReceived)
        m_list = GiftReceivedContainer::getGiftReceivedContainer();
    else
        m_list = GiftSendContainer::getGiftSendContainer();
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (m_spinner) {
        const eng::Size size = m_list ? m_list->getContentSize() : m_mainNode->getContentSize();
        // Centred across, a little under half of the height: a list 220 high puts the spinner at
        // 100, not 110.
        m_spinner->setPosition({size.width * 0.5f, size.height / 2.2f});
        m_mainNode->addChild(m_spinner, 10);
        m_spinner->startAnimating();
    }
    // Added last, so a list that reports kUiLoaded while being added finds its spinner already in
    // place to be removed.
    if (m_list) m_mainNode->addChild(m_list);
}

void GiftPopupWithLeaderboard::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    // Observed before the first list is made, so its report can't be missed.
    eng::NotificationCenter::shared().addObserver(this, kUiLoaded, [this](eng::Object*) { listLoaded(); });
    if (!m_list) replaceList();
}

void GiftPopupWithLeaderboard::listLoaded() {
    m_busy = false;
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner.reset();
}

void GiftPopupWithLeaderboard::keyBackClicked() { removeFromParentAndCleanup(true); }

void GiftPopupWithLeaderboard::onExit() {
    eng::Layer::onExit();
    eng::NotificationCenter::shared().removeObserver(this, kUiLoaded);
    if (auto* manager = timelines()) manager->setDelegate(nullptr);
    setUserObject(nullptr);
    // m_left keeps a second exit, or the destructor, from lowering the count again.
    if (!m_left) {
        m_left = true;
        --g_showing;
    }
    // Posted after the count has dropped, so an observer that asks isGiftPopupShowing no longer
    // finds this popup counted.
    eng::NotificationCenter::shared().postNotification(kGiftCountUpdate);
}
