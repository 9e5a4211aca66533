#pragma once
// Downloads store items' thumbnails and videos from the game server's resource address: one of each kind at a time,
// first asked first served, each into the item's folder. It remembers which resource key a file came from and tells
// every delegate that waits for the item. Delegates are told with no lock held, so they may ask again from inside.

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Values.h"
#include "store/ResourceDownloadDelegate.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class ResourceDownloader : public eng::Object {
public:
    static eng::Ref<ResourceDownloader> create();

    /// A request for an item whose thumbnail is already pending waits for that download, whatever its size.
    void downloadResourceThumb(StoreBaseItem* item, ResourceDownloadDelegate* delegate, bool big, bool hd);
    void downloadResourceZip(StoreBaseItem* item, ResourceDownloadDelegate* delegate);

    /// Items queued or in flight of each kind.
    size_t pendingThumbs() const;
    size_t pendingZips() const;

private:
    enum class Kind { Thumb, Zip };
    struct Request {
        std::vector<eng::Ref<ResourceDownloadDelegateRapper>> links;  // in the order they asked
        std::string key;
        eng::Ref<StoreBaseItem> item;
        bool big = false;
        bool hd = false;
    };
    struct Lane {
        std::deque<eng::Ref<StoreBaseItem>> queue;
        std::unordered_map<std::string, Request> requests;  // by item id
        bool busy = false;
        eng::Ref<StoreBaseItem> current;
        mutable std::mutex mutex;  // the queue and the table
    };

    ResourceDownloader() = default;
    Lane& lane(Kind kind) { return kind == Kind::Thumb ? m_thumbs : m_zips; }
    void ask(Kind kind, StoreBaseItem* item, ResourceDownloadDelegate* delegate, eng::String* key, bool big, bool hd);
    void startNext(Kind kind);
    void onThumbReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onZipReply(eng::HttpClient* client, eng::HttpResponse* response);
    void complete(Kind kind, eng::HttpResponse* response);
    static void tellFailed(Kind kind, const std::vector<eng::Ref<ResourceDownloadDelegateRapper>>& links,
                           StoreBaseItem* item, kRDError reason);

    Lane m_thumbs;
    Lane m_zips;
};
