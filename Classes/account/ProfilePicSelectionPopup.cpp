/*
 * Shows a scrolling grid of avatars from one store and turns a tap into a profile update, a
 * purchase or the coin store. Building it from the scene file starts a spinner, then setWindowData
 * asks StoreManager for the store, whose answer comes through the delegate methods and either
 * fills the grid or asks about a retry. The touch methods tell scrolls from taps, and cellTouched
 * picks the request. A good reply goes to GameManager first, then the profile screen reloads its
 * avatar and the popup closes. m_activePopup follows the one question or coin store that is open
 * over the grid.
 */
#include "account/ProfilePicSelectionPopup.h"

#include <cmath>

#include "account/AccountSettings.h"
#include "account/InAppWindowPopup.h"
#include "account/ProfilePicCell.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/ActivityIndicator.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "store/StoreManager.h"
#include "store/VCategory.h"
#include "store/VStore.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
// The same owner is given when the blocker goes up, before an update or a purchase, and when it
// comes down, in both reply handlers and after a failed store download.
constexpr BlockerOwner kAvatarBlocker{0, "avatar change"};
// Alerts, the retry question and the coin store are all added to the running scene; 100 against 10
// draws the first two above the coin store.
constexpr int kPopupZ = 100;
constexpr int kStoreZ = 10;
constexpr int kSpinnerZ = 10;
constexpr int kTouchPriority = -128;

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
User* profile() { return GameManager::sharedManager()->getUser(); }
eng::Scene* runningScene() { return eng::Director::shared().getRunningScene(); }
// A null engine string reads as empty, so callers compare ids and titles without a null test, but
// must treat empty as "none".
std::string text(const eng::String* value) { return value ? value->value() : std::string{}; }
}  // namespace

Ref<ProfilePicSelectionPopup> ProfilePicSelectionPopup::getProfilePicSelectionPopupFromUIFile(AccountSettings* account,
                                                                                              int group) {
    auto popup = kit_scene::read<ProfilePicSelectionPopup>(
        Utility::getUIFileName("picture-selection-popup"),
        {{"ProfilePicSelectionPopup", eng::make<ProfilePicSelectionPopupLoader>()}});
    // Has to follow the read: it sets the title and asks for the store, and an answer that comes
    // at once fills m_scrollView, which the read binds.
    if (popup) popup->setWindowData(account, group);
    return popup;
}

Ref<ProfilePicSelectionPopup> ProfilePicSelectionPopup::create() {
    Ref<ProfilePicSelectionPopup> popup{new ProfilePicSelectionPopup};
    return popup->init() ? popup : nullptr;
}

bool ProfilePicSelectionPopup::init() {
    const eng::Size window = eng::Director::shared().getWinSize();
    if (!UILayerColour::initWithColor({0, 0, 0, 150}, window.width, window.height)) return false;
    setOpacityAppliedToSelf(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

bool ProfilePicSelectionPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (name == "m_scrollView") return bind(m_scrollView);
    if (name == "m_startNode") return bind(m_startNode);
    if (name == "m_title") return bind(m_title);
    return false;
}

eng::Handler<void(eng::Object*)> ProfilePicSelectionPopup::resolveMenuSelector(eng::Object* target,
                                                                               std::string_view name) {
    if (target == this && name == "menuAction") return {this, &ProfilePicSelectionPopup::menuAction};
    return {};
}

void ProfilePicSelectionPopup::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    // The spinner is in place before setWindowData asks for the store, so stopSpinner finds it
    // even when the answer comes at once.
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (!m_spinner) return;
    const eng::Size window = eng::Director::shared().getWinSize();
    m_spinner->setPosition(window.width / 2, window.height / 2);
    m_spinner->setHidesWhenStopped(true);
    addChild(m_spinner, kSpinnerZ);
    m_spinner->startAnimating();
}

void ProfilePicSelectionPopup::setWindowData(AccountSettings* account, int group) {
    m_account = account;
    m_group = group;
    if (m_title) m_title->setString(loc(group == 2 ? "female_profile_pic" : "male_profile_pic"));
    requestStore();
}

void ProfilePicSelectionPopup::requestStore() {
    StoreManager::sharedManager()->downloadSingleStore(kAvatarStore, this, false);
}

void ProfilePicSelectionPopup::onExit() {
    StoreManager* store = StoreManager::sharedManager();
    // Another screen may have become the delegate since this popup asked, so the delegate is
    // cleared only while it is still this popup.
    if (store->getDelegate() == this) store->setDelegate(nullptr);
    UILayerColour::onExit();
}

void ProfilePicSelectionPopup::stopSpinner() {
    // Null after the first call, so a second successful download passes through without harm.
    if (!m_spinner) return;
    m_spinner->removeFromParent();
    m_spinner = nullptr;
}

void ProfilePicSelectionPopup::storeDownloadSuccess(const std::string& storeId, eng::Dictionary*) {
    // The answer may come at once, while the caller has still to add this popup; a late one finds the delegate
    // cleared when the popup left.
    if (storeId != kAvatarStore) return;
    // A retry that succeeded closes its question.
    if (Ref<eng::Node> question = m_activePopup.lock(); question && dynamic_cast<BinaryOptionPopup*>(question.get())) {
        // Only the retry question is taken down here; a coin store held in the same m_activePopup
        // fails the cast and stays open.
        question->removeFromParent();
        m_activePopup = nullptr;
    }
    stopSpinner();
    showAvatars();
}

void ProfilePicSelectionPopup::storeDownloadFailed(const std::string& storeId) {
    if (storeId != kAvatarStore) return;
    BlockingLayer::removeBlockingLayer(kAvatarBlocker);
    // One question at a time: its "retry" closes it, and a retry that fails again asks anew.
    if (m_activePopup) return;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // The first handler cancels and the second retries. The texts below follow that order, so the
    // confirming button reads "cancel" and the cancelling one "retry"; change handlers and texts
    // together.
    Ref<BinaryOptionPopup> question = BinaryOptionPopup::createWithHeading(
        loc("low_connectivity"), {567, 393}, this, &ProfilePicSelectionPopup::cancelRetry, this,
        &ProfilePicSelectionPopup::retry, "zx-popup.png", true);
    if (!question) return;
    question->setDescriptionText(loc("server_unreachable_try_again"));
    question->setConfirmationText(loc("cancel"));
    question->setCancellationText(loc("retry"));
    scene->addChild(question, kPopupZ);
    m_activePopup = question.get();
}

void ProfilePicSelectionPopup::retry(eng::Object*) {
    if (Ref<eng::Node> question = m_activePopup.lock()) {
        // Forgotten before the new request, because a failure that comes back at once would find
        // m_activePopup still set in storeDownloadFailed and ask nothing. The local reference
        // keeps the question alive while it closes.
        m_activePopup = nullptr;
        if (auto* popup = dynamic_cast<BinaryOptionPopup*>(question.get())) popup->closePopup(nullptr);
    }
    requestStore();
}

void ProfilePicSelectionPopup::cancelRetry(eng::Object* sender) { closeWindow(sender); }

void ProfilePicSelectionPopup::showAvatars() {
    VStore* store = StoreManager::sharedManager()->getStore(kAvatarStore);
    std::vector<Ref<VItem>> items;
    const std::string wanted = m_group == 1 ? "Male Avatars" : "Female Avatars";
    // A missing store gives no groups, so it ends in the same "unavailable" alert as a store with
    // nothing to offer. Items keep the store's order of groups, then the order inside each group,
    // and the random avatars appear wherever their group is sorted.
    if (eng::Array* groups = store ? store->getSortedCategories() : nullptr) {
        for (const auto& entry : *groups) {
            auto* group = eng::cast<VCategory>(entry.get());
            const std::string title = group ? text(group->getTitle()) : std::string{};
            if (title.empty() || (title != wanted && title != "Random Avatars")) continue;
            if (Ref<eng::Array> sorted = group->getSortedItems())
                for (const auto& member : *sorted)
                    if (auto* item = eng::cast<VItem>(member.get());
                        item && item->getIsEnabled() && item->getIsSupported())
                        items.emplace_back(item);
        }
    }
    eng::Scene* scene = runningScene();
    if (items.empty()) {
        // Closing this alert also closes the popup, through unavailableClosed, since there is no
        // grid to go back to.
        Ref<AlertMessagePopup> alert = AlertMessagePopup::create(loc("oops"), loc("avatars_unavailable_in_country"),
                                                                 this, &ProfilePicSelectionPopup::unavailableClosed);
        if (alert && scene) scene->addChild(alert, kPopupZ);
        return;
    }
    if (!m_scrollView) return;
    const User* user = profile();
    // Built only to measure a cell; it is never added to the grid, so its purchase flag does not
    // matter.
    Ref<ProfilePicCell> first = ProfilePicCell::getProfilePicCellFromUIFile(this, items.front(), false);
    if (!first) return;
    const eng::Size cell = first->getContentSize();
    const eng::Size view = m_scrollView->getViewSize();
    // Rounds up to whole rows: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and 6 items give 2.
    const int rows = static_cast<int>((items.size() + kColumns - 1) / kColumns);
    // One extra point a row: 3 rows of cells 200 high make 603.
    m_containerHeight = cell.height * rows + rows;
    Ref<eng::Node> container = eng::Node::create();
    container->setContentSize({view.width, m_containerHeight});
    m_scrollView->setContainer(container);
    m_scrollView->setContentSize({view.width, m_containerHeight});
    // The width left over in each column goes to the left of its cell. A view 600 wide with cells
    // 180 wide has a gap of 20, so cells start at 20, 220 and 420 and the last ends at the view's
    // edge.
    const float gap = view.width / kColumns - cell.width;
    // y grows upwards, so the first row starts one cell below the container's top and later rows
    // count down: with a height of 603 and cells of 200, rows lie at 403, 203 and 3.
    float x = gap, y = m_containerHeight - cell.height;
    const std::string current = user ? text(user->getCurrentAvatarID()) : std::string{};
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = text(items[i]->getItemId());
        // Without a user no avatar counts as purchased, and the empty current id marks none.
        Ref<ProfilePicCell> unit =
            ProfilePicCell::getProfilePicCellFromUIFile(this, items[i], user && user->isAvatarPurchased(id));
        if (!unit) continue;
        unit->setPosition(x, y);
        container->addChild(unit, 0, static_cast<int>(i));
        // The empty test matters: an item without an id also reads as empty and would otherwise
        // match a player who has no avatar set.
        if (!current.empty() && id == current) unit->setCurrentAvatarCell();
        x += gap + cell.width;
        if ((i + 1) % kColumns == 0 && i + 1 < items.size()) {
            y -= cell.height;
            x = gap;
        }
    }
    // Opens the grid at its first row. An offset of 0 would show the container's bottom; a
    // container 603 high in a view of 400 is shifted down by 203. A grid shorter than the view is
    // not shifted.
    m_scrollView->setContentOffset({0, -std::max(0.0f, m_containerHeight - view.height)});
}

// Returns plain pointers that do not keep the cells alive: use them at once, and not after the
// container has been replaced. The list is empty until showAvatars has filled the scroll view.
std::vector<ProfilePicCell*> ProfilePicSelectionPopup::cells() const {
    std::vector<ProfilePicCell*> found;
    if (eng::Node* container = m_scrollView ? m_scrollView->getContainer() : nullptr)
        for (const auto& child : container->getChildren())
            if (auto* cell = dynamic_cast<ProfilePicCell*>(child.get())) found.push_back(cell);
    return found;
}

void ProfilePicSelectionPopup::unavailableClosed(eng::Object* sender) { closeWindow(sender); }

bool ProfilePicSelectionPopup::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    m_touchStart = convertTouchToNodeSpace(touch);
    m_moved = false;
    // The base class sees the touch, but its answer is dropped: while visible, the popup claims
    // the touch wherever it lands.
    UILayerColour::touchBegan(touch);
    return true;
}

void ProfilePicSelectionPopup::touchMoved(eng::Touch* touch) {
    // Only vertical travel counts, and it is cut to whole points first: 10.9 becomes 10 and is
    // still a tap, 11 is a scroll. Once set, m_moved holds until the next touch begins, so
    // dragging back to the start does not choose a cell.
    if (std::abs(std::trunc(convertTouchToNodeSpace(touch).y - m_touchStart.y)) > kTapTravel) m_moved = true;
    UILayerColour::touchMoved(touch);
}

void ProfilePicSelectionPopup::touchEnded(eng::Touch* touch) {
    UILayerColour::touchEnded(touch);
    if (m_moved || !m_scrollView) return;
    // A cell is chosen by a tap that stayed on it.
    for (ProfilePicCell* cell : cells()) {
        eng::Node* parent = cell->getParent();
        if (!parent || !cell->boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) continue;
        // The bounding box alone would also match a cell scrolled out of the view, so the touch
        // must fall on a visible part too.
        if (!eng::ScrollView::isPointVisible(cell, touch->getLocation())) continue;
        SoundManager::sharedSoundManager()->playPlayButtonSound();
        // Leaves the loop at once, since cellTouched may close the popup that holds these cells.
        return cellTouched(cell);
    }
}

// Gives the player's custom properties as JSON with "isMaleAvatar" set from the group shown.
// Without a user or properties it gives an empty string, which cellTouched sends as it is.
std::string ProfilePicSelectionPopup::customProperties() const {
    const User* user = profile();
    if (!user || !user->getCustomProperties()) return {};
    // The change goes into a deep copy, so the user's own properties stay as they were if the
    // request fails. setText takes the value first and the key second.
    auto copy = eng::cast<eng::Dictionary>(eng::deepCopy(user->getCustomProperties()));
    if (!copy) return {};
    copy->setText(m_group == 1 ? "1" : "0", "isMaleAvatar");
    return GameParser::convertToJson(copy.get());
}

void ProfilePicSelectionPopup::cellTouched(ProfilePicCell* cell) {
    // A blocker on screen means a request is under way, so a second tap cannot send another update
    // or purchase.
    if (m_moved || !cell || !cell->getItem() || BlockingLayer::current()) return;
    VItem* item = cell->getItem();
    const std::string id = text(item->getItemId());
    const std::string properties = customProperties();
    if (cell->getIsPurchased()) {
        if (cell->isCurrent()) {
            if (Ref<AccountSettings> account = m_account.lock()) account->reloadCurrentAvatar();
            return closeWindow(nullptr);
        }
        BlockingLayer::addBlockingLayerWithText(loc("change_avatar"), kAvatarBlocker);
        Ref<eng::Dictionary> fields = eng::Dictionary::create();
        fields->setText(id, "currentAvatarId");
        fields->setText(properties, "customProperties");
        return Server::sharedServer()->updateProfile(fields, {this, &ProfilePicSelectionPopup::updateResponse});
    }
    GameState* state = GameManager::sharedManager()->getGameState();
    const long long price = item->getPrice();
    // Having exactly the price is enough: 500 coins buy an avatar at 500, while 499 open the coin
    // store. Without a game state the balance is unknown, and the coin store opens as well.
    if (!state || static_cast<long long>(state->getCoins()) < price) return showInAppWindow();
    BlockingLayer::addBlockingLayerWithText(loc("update_avatar"), kAvatarBlocker);
    Server::sharedServer()->purchaseAvatar(id, properties, {this, &ProfilePicSelectionPopup::purchaseResponse});
}

void ProfilePicSelectionPopup::showInAppWindow() {
    eng::Scene* scene = runningScene();
    Ref<InAppWindowPopup> store = InAppWindowPopup::create(true);
    if (!scene || !store) return;
    store->setCloseButton(this, &ProfilePicSelectionPopup::activePopupClosed);
    scene->addChild(store, kStoreZ);
    // Remembered so that closeWindow can take the coin store down with this popup;
    // activePopupClosed clears it when the store closes by itself.
    m_activePopup = store.get();
    Ref<eng::Dictionary> parameters = eng::Dictionary::create();
    parameters->setText("Category Selection Window", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", parameters);
}

// The coin store tells this once it has gone, however it closed: it is only forgotten.
void ProfilePicSelectionPopup::activePopupClosed(eng::Object*) { m_activePopup = nullptr; }

void ProfilePicSelectionPopup::updateResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes before the reply is judged, so a failed request does not leave the screen blocked.
    BlockingLayer::removeBlockingLayer(kAvatarBlocker);
    const ServerReply reply{response};
    Ref<eng::Dictionary> updated = reply.ok() ? reply.dictionary() : nullptr;
    // A failed change says nothing: the grid stays for another try.
    if (!updated || updated->count() == 0) return;
    // The new profile has to be stored before the profile screen is asked to reload its avatar.
    GameManager::sharedManager()->setUserData(updated);
    if (Ref<AccountSettings> account = m_account.lock()) account->reloadCurrentAvatar();
    // The reply may come after the popup has left the scene; the profile is still stored, but
    // there is nothing to close.
    if (isRunning()) closeWindow(nullptr);
}

void ProfilePicSelectionPopup::purchaseResponse(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kAvatarBlocker);
    const ServerReply reply{response};
    Ref<eng::Dictionary> body = reply.ok() ? reply.dictionary() : nullptr;
    if (!body || body->count() == 0) {
        eng::Scene* scene = runningScene();
        // Given no close handler, unlike the alert in showAvatars, so closing it leaves the grid
        // open for another try.
        Ref<AlertMessagePopup> alert =
            AlertMessagePopup::create(loc("oops"), loc("server_unreachable_try_again_later"), "zx-popup.png", true);
        if (alert && scene && isRunning()) scene->addChild(alert, kPopupZ);
        return;
    }
    if (Ref<eng::Dictionary> updated = reply.dictionary("userProfile"))
        GameManager::sharedManager()->setUserData(updated);
    // The balance is renewed only when the reply has both coin fields. Without them the popup
    // stays open, though a "userProfile" in the reply has been stored by then.
    if (!reply.has("coinCount") || !reply.has("coinGenTs")) return;
    // A count out of range is held to the balance's range rather than wrapped.
    if (GameState* state = GameManager::sharedManager()->getGameState()) state->takeCoinReply(body);
    if (Ref<AccountSettings> account = m_account.lock()) account->reloadCurrentAvatar();
    if (isRunning()) closeWindow(nullptr);
}

void ProfilePicSelectionPopup::menuAction(eng::Object* sender) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    const auto* item = dynamic_cast<eng::Node*>(sender);
    // Any sender plays the click, but only a node tagged kCloseTag closes the popup.
    if (item && item->getTag() == kCloseTag) removeFromParent();
}

void ProfilePicSelectionPopup::closeWindow(eng::Object* sender) {
    // The question and the coin store are children of the scene, so removing this popup would
    // leave them on screen. They go first, held by a local reference because m_activePopup is weak
    // and is cleared before they close.
    if (Ref<eng::Node> popup = m_activePopup.lock()) {
        m_activePopup = nullptr;
        if (auto* store = dynamic_cast<InAppWindowPopup*>(popup.get()))
            store->closePopup(sender);
        else
            popup->removeFromParent();
    }
    removeFromParent();
}
