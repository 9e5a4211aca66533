#pragma once
// The virtual-goods catalogue of the run: decides for each store whether its catalogue comes from the server or from
// the store file kept on the device, files the records by id, and tells its delegate when each store and a whole
// batch are ready. One batch runs at a time; starting one replaces the queue and the delegate of the last.

#include <deque>
#include <string>

#include "engine/ui/WeakDelegate.h"
#include "store/StoreDownloadDelegate.h"

class ResourceDownloader;
class StoreDownloader;
class VCategory;
class VItem;
class VStore;

class StoreManager : public eng::Object, public StoreDownloadDelegate {
public:
    static StoreManager* sharedManager();
    /// Drops the manager and every record it holds; the next sharedManager() starts afresh (a restart in tests).
    static void purgeSharedManager();

    /// Store id -> version as integer text, from the server settings.
    virtual eng::Dictionary* getStoreVersion() const { return m_storeVersion.get(); }
    virtual void setStoreVersion(eng::Dictionary* versions) { m_storeVersion = versions; }
    virtual StoreDownloadDelegate* getDelegate() const { return m_delegate.get(); }
    virtual void setDelegate(StoreDownloadDelegate* delegate) { m_delegate = delegate; }
    virtual ResourceDownloader* getResourceDownloader() const { return m_resourceDownloader.get(); }
    virtual bool init();

    /// The pokes' store, then the avatars'; the delegate hears of each, then allStoreDownloaded.
    void downloadAllStores(StoreDownloadDelegate* delegate, bool force);
    void downloadSingleStore(const std::string& storeId, StoreDownloadDelegate* delegate, bool force);
    /// Does nothing; nothing calls it.
    void checkVersionsAndDownloadStore(StoreDownloadDelegate*) {}

    VStore* getStore(const std::string& id) const;
    VCategory* getCategory(const std::string& id) const;
    VItem* getItem(const std::string& id) const;
    /// Files the records of a catalogue (stores, then groups, then items, so that each links to its parents).
    void setCompleteStoreData(const std::string& storeId, eng::Dictionary* catalogue);
    void deleteStores();

    // As the downloader's delegate.
    void allStoreDownloaded() override;
    void storeDownloadSuccess(const std::string& storeId, eng::Dictionary* catalogue) override;
    void storeDownloadFailed(const std::string& storeId) override;

    /// The ids of the two stores, from the settings.
    static std::string pokeStoreId();
    static std::string avatarStoreId();
    /// The user default that keeps the version of the store file.
    static std::string savedVersionKey(const std::string& storeId) { return "s-ver" + storeId; }

private:
    StoreManager() = default;

    void downloadStore(const std::string& storeId, StoreDownloadDelegate* delegate, bool force);
    bool loadFromFile(const std::string& storeId);
    void fetch(const std::string& storeId);
    void takeCatalogue(const std::string& storeId, eng::Dictionary* catalogue, bool fileIsSafe);
    void advanceQueue();

    std::deque<std::string> m_storeQueue;
    eng::Ref<eng::Dictionary> m_loadedStores;
    eng::Ref<eng::Dictionary> m_storeVersion;
    eng::Ref<eng::Dictionary> m_stores;
    eng::Ref<eng::Dictionary> m_groups;
    eng::Ref<eng::Dictionary> m_items;
    eng::Ref<StoreDownloader> m_downloader;
    eng::WeakDelegate<StoreDownloadDelegate> m_delegate;
    eng::Ref<ResourceDownloader> m_resourceDownloader;
    bool m_forceDownload = false;
    bool m_downloadingAll = false;
};
