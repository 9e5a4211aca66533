/*
 * Fills the horizontal table of a shop row and plays the video of a tapped poke. A video already
 * on the device starts at once; otherwise the row shows a loading popup, remembers the item in
 * m_awaited and asks the downloader for it. The downloader's answer counts if it is for that item,
 * so closing the popup or tapping another poke makes an older answer harmless. Sending is passed
 * to the shop, which the row watches without owning.
 */
#include "social/PokeRow.h"

#include <fmt/format.h>

#include "bridges/PokeVideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/FriendListTableView.h"
#include "social/GiftScreens.h"
#include "social/PokeCell.h"
#include "social/PokeLoadingPopup.h"
#include "social/PokeShop.h"
#include "store/ResourceDownloader.h"
#include "store/ResourceUtil.h"
#include "store/StoreManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

bool PokeRow::initRow(const eng::Rect& rect, eng::Array* items, PokeShop* shop) {
    if (!eng::Layer::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    m_shop = shop;
    m_items = items;
    // A row without items is still a valid row: it gets no table, and getTable gives null.
    if (!items || items->empty()) return true;
    auto table = FriendListTableView::create(this, rect.size);
    if (!table) return true;
    m_table = table;
    m_table->setDelegate(this);
    m_table->setDirection(eng::ScrollDirection::Horizontal);
    m_table->setPosition({0, 0});
    m_table->setTouchEnabled(false);  // the shop hands the touches on
    addChild(m_table);
    m_table->reloadData();
    setUserObject(m_table);
    return true;
}

bool PokeRow::isViewOnlyMode() const {
    eng::Ref<PokeShop> shop = m_shop.lock();
    // A shop that is gone counts as view-only, so nothing can be sent from a row that has outlived
    // it.
    return !shop || shop->getIsViewOnly() || !shop->getGame();
}

eng::Ref<eng::Dictionary> PokeRow::getPokeViewData() const {
    auto data = eng::Dictionary::create();
    data->setText(isViewOnlyMode() ? "1" : "0", "pokeViewOnly");
    return data;
}

void PokeRow::pokeCellButtonPressed(PokeCell* cell, eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    // Presses from a sender without the send tag are ignored.
    if (!cell || !item || item->getTag() != PokeCell::kSendTag) return;
    if (eng::Ref<PokeShop> shop = m_shop.lock()) shop->sendPoke(cell->getItem());
}

eng::Size PokeRow::cellSizeForTable(eng::TableView*) { return cellSize(); }

int PokeRow::numberOfCellsInTableView(eng::TableView*) { return m_items ? static_cast<int>(m_items->count()) : 0; }

eng::Ref<eng::TableViewCell> PokeRow::tableCellAtIndex(eng::TableView* table, int index) {
    auto* item = m_items ? m_items->at<VItem>(index) : nullptr;
    eng::Ref<PokeCell> cell = eng::cast<PokeCell>(table->dequeueCell());
    // A recycled cell gets just the new item; a fresh one is also handed this row, to which it
    // reports its button.
    if (cell) {
        cell->reuseCell(item);
    } else {
        cell = newCell();
        // The table still needs a cell, so it gets a plain one; tableCellTouched ignores taps on
        // it because the cast to PokeCell fails.
        if (!cell) return eng::TableViewCell::create();
        cell->setCellContent(item, this);
    }
    cell->setIdx(index);
    return cell;
}

void PokeRow::tableCellTouched(eng::TableView*, eng::TableViewCell* touched) {
    auto* cell = dynamic_cast<PokeCell*>(touched);
    if (!cell) return;
    eng::log("cell touched at index: {}", cell->getIdx());
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    loadPoke(cell->getItem());
    cellTapped();
}

void PokeRow::loadPoke(StoreBaseItem* item) {
    if (!item) return;
    const std::string folder = ResourceUtil::getResourceZipPath(item);
    // An empty path means the poke is not on the device. Otherwise the file name is appended
    // directly, so the path has to end with a separator.
    if (!folder.empty()) {
        const eng::String* title = item->getTitle();
        PokeVideoPlayer::playPokeFromPath(folder + "vid.mp4", title ? title->value() : std::string(), item,
                                          getPokeViewData());
    } else {
        getPokeFromServer(item);
    }
    const eng::String* id = item->getItemId();
    auto parameters = eng::Dictionary::create();
    // The id is logged as a number: "0042" becomes "42", and a missing or non-numeric id becomes
    // "0". The view is logged whether the video started or still has to be downloaded.
    parameters->setText(fmt::format("{}", id ? std::atoi(id->value().c_str()) : 0),
                        "FLURRY_EVENT_POKE_VIEWED_PARAMETER_ID");
    Utility::logFlurryEvent("FLURRY_EVENT_POKE_VIEWED", parameters);
    const std::string type = item->getItemType() ? item->getItemType()->value() : std::string();
    if (type == "00-WINNER") Utility::logFlurryEvent("FLURRY_EVENT_WIN_POKE_VIEWED");
    if (type == "01-LOSER") Utility::logFlurryEvent("FLURRY_EVENT_LOSE_POKE_VIEWED");
}

void PokeRow::getPokeFromServer(StoreBaseItem* item) {
    // Clears the popup of an earlier tap first, so that one row does not stack several.
    removeLoading();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (auto popup = PokeLoadingPopup::getPokeLoadingPopupFromUIFile(this); popup && scene) {
        scene->contentScene()->addChild(popup, gift_screens::kAlertZ);
        // The scene owns the popup and the row merely watches it. If no popup could be shown this
        // stays empty, and zipDownloadSuccess then plays nothing.
        m_loading = popup.get();
    }
    // Set before the request goes out, so that an answer arriving during the call already finds
    // its item.
    m_awaited = item;
    if (ResourceDownloader* downloader = StoreManager::sharedManager()->getResourceDownloader())
        downloader->downloadResourceZip(item, this);
}

void PokeRow::removeLoading() {
    if (eng::Ref<PokeLoadingPopup> popup = m_loading.lock()) popup->removeFromParentAndCleanup(true);
    m_loading.reset();
}

void PokeRow::pokeLoadingPopupClosed(PokeLoadingPopup*) {
    removeLoading();
    // Forgetting the item makes the row ignore the download's outcome, which may still come.
    m_awaited.reset();
}

void PokeRow::zipDownloadSuccess(StoreBaseItem* item, const std::string& path) {
    // Only the awaited poke plays, and only while its loading popup is up; the file stays for the next tap.
    if (!m_loading || !item || item != m_awaited.get()) return;
    removeLoading();
    m_awaited.reset();
    const eng::String* title = item->getTitle();
    PokeVideoPlayer::playPokeFromPath(path, title ? title->value() : std::string(), item, getPokeViewData());
}

void PokeRow::zipDownloadFailed(StoreBaseItem* item, kRDError reason) {
    // A failure of an earlier poke must not take down the popup of the one now awaited.
    if (item != m_awaited.get()) return;
    // Read before removeLoading, which resets m_loading; afterwards it would be false every time
    // and the alert would not appear.
    const bool waiting = static_cast<bool>(m_loading);
    removeLoading();
    m_awaited.reset();
    if (waiting && reason == kRDErrorDownloadFailed && isRunning())
        gift_screens::showAlert("oops", "server_unreachable_try_again_later");
}

void PokeRow::onExit() {
    setResourceDelegateNULL();
    // The popup hangs on the scene's content and not on the row, so it would stay behind if the
    // row did not remove it.
    removeLoading();
    eng::Layer::onExit();
}
