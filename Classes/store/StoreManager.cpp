/*
 * Two paths bring in a catalogue, a reply from the server and the kept store file, and both end in
 * takeCatalogue, which records the version, files the records, tells the delegate and moves the
 * queue on. The front of the queue is the store being waited for, and it stays there until its
 * catalogue has been taken. downloadStore chooses the path by comparing the server's version with
 * the one saved in the user defaults. The manager puts itself between the downloader and the
 * caller's delegate, so the records are in place before the caller hears of a success.
 */
#include "store/StoreManager.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "store/ResourceDownloader.h"
#include "store/StoreDownloader.h"
#include "store/VCategory.h"
#include "store/VItem.h"
#include "store/VStore.h"
#include "support/Settings.h"
#include "support/Utility.h"

namespace {
eng::Ref<StoreManager>& instance() {
    static eng::Ref<StoreManager> manager;
    return manager;
}

// An empty text counts as unset, so the fallback applies to a blank setting as well as to an
// absent one.
std::string settingOr(const char* key, const char* fallback) {
    std::string value = Settings::shared().text(key);
    return value.empty() ? fallback : value;
}

// Turns each dictionary in one section of a catalogue into a Record filed under its id. A missing
// section files nothing, and an entry that is not a dictionary is skipped without stopping the
// rest.
template <class Record>
void fileRecords(eng::Dictionary* into, const eng::Dictionary* records) {
    if (!records) return;
    for (const auto& entry : *records) {
        auto* record = dynamic_cast<eng::Dictionary*>(entry.value.get());
        if (!record) continue;
        // Creating a group or an item looks its parents up through the shared manager, so the
        // parents have to be filed before this runs.
        into->setObject(Record::create(record), entry.key);
    }
}
}  // namespace

StoreManager* StoreManager::sharedManager() {
    auto& manager = instance();
    if (!manager) {
        manager = eng::Ref<StoreManager>{new StoreManager};
        manager->init();
    }
    return manager.get();
}

void StoreManager::purgeSharedManager() { instance() = nullptr; }

bool StoreManager::init() {
    m_storeQueue.clear();
    m_loadedStores = eng::Dictionary::create();
    // While this is null, downloadStore fetches from the server without looking at the kept file.
    m_storeVersion = nullptr;
    m_stores = eng::Dictionary::create();
    m_groups = eng::Dictionary::create();
    m_items = eng::Dictionary::create();
    m_delegate = nullptr;
    m_resourceDownloader = ResourceDownloader::create();
    m_downloader = StoreDownloader::create();
    m_forceDownload = false;
    m_downloadingAll = false;
    return true;
}

std::string StoreManager::pokeStoreId() { return settingOr("pokeStoreId", "515005"); }

std::string StoreManager::avatarStoreId() { return settingOr("avatarStoreId", "avatars"); }

// Only the first store is started here; advanceQueue starts the second once the first has been
// taken, with the same delegate and force flag.
void StoreManager::downloadAllStores(StoreDownloadDelegate* delegate, bool force) {
    m_storeQueue = {pokeStoreId(), avatarStoreId()};
    m_forceDownload = force;
    m_downloadingAll = true;
    downloadStore(m_storeQueue.front(), delegate, force);
}

void StoreManager::downloadSingleStore(const std::string& storeId, StoreDownloadDelegate* delegate, bool force) {
    m_storeQueue = {storeId};
    m_forceDownload = force;
    downloadStore(storeId, delegate, force);
}

VStore* StoreManager::getStore(const std::string& id) const { return m_stores->get<VStore>(id); }

VCategory* StoreManager::getCategory(const std::string& id) const { return m_groups->get<VCategory>(id); }

VItem* StoreManager::getItem(const std::string& id) const { return m_items->get<VItem>(id); }

void StoreManager::setCompleteStoreData(const std::string& storeId, eng::Dictionary* catalogue) {
    if (!catalogue) return;
    // The order matters: a group finds its stores, and an item its groups, by id while it is being
    // created, and a parent that is not filed yet is passed over. Filing the items first would
    // leave the groups of this catalogue without them.
    fileRecords<VStore>(m_stores, catalogue->dictForKey("rootDict"));
    fileRecords<VCategory>(m_groups, catalogue->dictForKey("groupDict"));
    fileRecords<VItem>(m_items, catalogue->dictForKey("itemDict"));
    // Lets a later downloadStore answer from memory instead of reading the file again.
    m_loadedStores->setText("1", storeId);
}

void StoreManager::deleteStores() {
    m_items->removeAllObjects();
    m_groups->removeAllObjects();
    m_stores->removeAllObjects();
}

// Chooses the source for one store. With server version 7 and saved version 5 the store is
// fetched; with 7 saved and the file present, the records in memory or the file serve. The
// delegate can be called before this returns, since neither of those two waits for the network.
void StoreManager::downloadStore(const std::string& storeId, StoreDownloadDelegate* delegate, bool force) {
    m_delegate = delegate;
    m_forceDownload = force;
    if (!m_storeVersion) {
        eng::log("No version in connect response");
        return fetch(storeId);
    }
    // A forced download leaves here as well, even when the version is known, so the saved version
    // and the file are not consulted.
    if (!m_storeVersion->contains(storeId) || force) {
        Utility::GLog("no store version found against id %s", storeId.c_str());
        return fetch(storeId);
    }
    // A store without a saved version reads as 0, so a server version of 1 or more leads to a
    // fetch.
    const int saved = eng::UserDefault::shared().getIntegerForKey(savedVersionKey(storeId), 0);
    const std::string path = Utility::getFilePathForStore(storeId);
    if (saved < m_storeVersion->intValue(storeId) || path.empty() || !eng::FileUtils::shared().isFileExist(path)) {
        return fetch(storeId);
    }
    // Without a delegate there is nobody to answer, and control goes on to the file.
    if (m_loadedStores->boolValue(storeId) && m_delegate) {
        // The records in memory are those of the file.
        m_delegate.call(&StoreDownloadDelegate::storeDownloadSuccess, storeId, static_cast<eng::Dictionary*>(nullptr));
        return advanceQueue();
    }
    // A file that cannot be read or holds no catalogue is replaced by a fetch, so the version
    // check alone does not decide.
    if (!loadFromFile(storeId)) fetch(storeId);
}

// On false nothing has been filed and the delegate has not been told, which leaves the caller free
// to fetch instead.
bool StoreManager::loadFromFile(const std::string& storeId) {
    const auto text = eng::FileUtils::shared().readFile(Utility::getFilePathForStore(storeId));
    if (!text) return false;
    const Json::Value parsed = eng::json::parseOrNull(*text);
    // The result points into `parsed`, which therefore has to live until the conversion below is
    // done.
    const Json::Value* catalogue = StoreDownloader::catalogueOf(parsed);
    if (!catalogue) {
        eng::log("The file of store {} holds no catalogue", storeId);
        return false;
    }
    takeCatalogue(storeId, eng::json::toDictionary(*catalogue), true);
    return true;
}

// Passing `this` brings the reply back to storeDownloadSuccess or storeDownloadFailed here, not
// straight to the caller's delegate.
void StoreManager::fetch(const std::string& storeId) { m_downloader->downloadSingleStore(storeId, this); }

void StoreManager::storeDownloadSuccess(const std::string& storeId, eng::Dictionary* catalogue) {
    // The saved flag holds only while the downloader is reporting, so it is read now. When it is
    // false the records are still used, but the saved version stays as it was.
    takeCatalogue(storeId, catalogue, m_downloader->lastReplySaved());
}

void StoreManager::takeCatalogue(const std::string& storeId, eng::Dictionary* catalogue, bool fileIsSafe) {
    // A delegate called below may purge the shared manager, which drops the reference that
    // instance() holds; this one keeps the object alive until the method returns.
    eng::Ref<StoreManager> hold(this);
    if (!catalogue) {
        if (!m_storeQueue.empty()) m_storeQueue.pop_front();
        m_delegate.call(&StoreDownloadDelegate::storeDownloadFailed, storeId);
        return;
    }
    // The version is recorded only once the file that it describes is safe.
    if (fileIsSafe && m_storeVersion && m_storeVersion->contains(storeId)) {
        auto& defaults = eng::UserDefault::shared();
        defaults.setIntegerForKey(savedVersionKey(storeId), m_storeVersion->intValue(storeId));
        defaults.flush();
    }
    setCompleteStoreData(storeId, catalogue);
    // A reply for a store that the running batch is not waiting for (a batch started since) updates the records only.
    if (m_storeQueue.empty() || m_storeQueue.front() != storeId) return;
    // Without a delegate the batch goes no further, though the records are already filed.
    if (!m_delegate) return;
    // The catalogue is passed as null because the records can now be had by id from this manager.
    m_delegate.call(&StoreDownloadDelegate::storeDownloadSuccess, storeId, static_cast<eng::Dictionary*>(nullptr));
    advanceQueue();
}

void StoreManager::storeDownloadFailed(const std::string& storeId) {
    m_delegate.call(&StoreDownloadDelegate::storeDownloadFailed, storeId);
}

// Drops the store just finished and starts the next. With "515005" and "avatars" queued, the first
// call starts "avatars" and the second finds the queue empty and reports the end of the batch. A
// single download sets no batch flag of its own.
void StoreManager::advanceQueue() {
    if (m_storeQueue.empty()) return;
    m_storeQueue.pop_front();
    if (!m_storeQueue.empty()) return downloadStore(m_storeQueue.front(), m_delegate.get(), m_forceDownload);
    if (m_downloadingAll) allStoreDownloaded();
}

void StoreManager::allStoreDownloaded() {
    if (!m_delegate) return;
    m_delegate.call(&StoreDownloadDelegate::allStoreDownloaded);
    m_storeQueue.clear();
    m_downloadingAll = false;
}
