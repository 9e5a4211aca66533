#pragma once
// Fetches one store's catalogue from the game server and keeps the reply as the store file. Only a reply that holds
// a catalogue is kept, so an error or a damaged reply never replaces a good file.

#include <json/json.h>

#include <string>

#include "engine/core/Values.h"
#include "engine/ui/WeakDelegate.h"
#include "store/StoreDownloadDelegate.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class StoreDownloader : public eng::Object {
public:
    static eng::Ref<StoreDownloader> create();

    StoreDownloadDelegate* getDelegate() const { return m_delegate.get(); }
    void setDelegate(StoreDownloadDelegate* delegate) { m_delegate = delegate; }

    /// The answer comes later through the delegate, on the main thread.
    void downloadSingleStore(const std::string& storeId, StoreDownloadDelegate* delegate);
    /// Batch mode, which nothing in the game starts: fetches each store of `versions` (id -> version) in turn, each
    /// reply saved and reported as a single one is, and ends with `allStoreDownloaded`; the first failure stops it.
    void downloadStores(const eng::Dictionary* versions, StoreDownloadDelegate* delegate);
    /// While the delegate is told of a success: whether the reply now is the store file.
    bool lastReplySaved() const { return m_lastReplySaved; }

    /// The catalogue that a reply or store file holds: the value of the object's first member, when that is an
    /// object with "rootDict", "groupDict" or "itemDict" as objects. Null for anything else; points into the reply.
    static const Json::Value* catalogueOf(const Json::Value& reply);

private:
    StoreDownloader() = default;
    void onReply(eng::HttpClient* client, eng::HttpResponse* response);
    void downloadNextStore();

    eng::Ref<eng::Dictionary> m_batch;  // the stores of the batch still to fetch; null outside batch mode
    eng::WeakDelegate<StoreDownloadDelegate> m_delegate;
    bool m_lastReplySaved = false;
};
